#include "platform/sdk/spsdk.h"

#include "engine/reflect/describe.h"

namespace skiff {
namespace {

const auto kSPSDK =
    DescribeStatics("SPSDK", "The channel SDK. Off Android its calls give false or nil.")
        .Constant("SDK_JAVA_CLASS", SPSDK::SDK_JAVA_CLASS)
        .StaticVariable("luaCallback", &SPSDK::luaCallback)
        .Static("SetLuaCallback(callback)", &SPSDK::SetLuaCallback)
        .Doc("`callback` gets each result as JSON text with the keys type, code and data.")
        .Static("OnSdkCallback(json)", &SPSDK::OnSdkCallback)
        .Static("Setup()", [] { SPSDK::Setup(); })
        .Static("CheckAgreement()", &SPSDK::CheckAgreement)
        .Static("Init()", &SPSDK::Init)
        .Static("Login()", &SPSDK::Login)
        .Static("SwitchAccount()", &SPSDK::SwitchAccount)
        .Static("Bind()", &SPSDK::Bind)
        .Static("Exit()", &SPSDK::Exit)
        .Static("EnterUserCenter()", &SPSDK::EnterUserCenter)
        .Static("EnterSdkBBS()", &SPSDK::EnterSdkBBS)
        .Static("ShowFloatToolBar()", &SPSDK::ShowFloatToolBar)
        .Static("HideFloatToolBar()", &SPSDK::HideFloatToolBar)
        .Static("Logout()", &SPSDK::Logout)
        .Doc("Always gives false.")
        .Static("DoExiter()", &SPSDK::DoExiter)
        .Doc("Always gives false.")
        .Static("IsSupportLogout()", &SPSDK::IsSupportLogout)
        .Static("IsSupportUserCenter()", &SPSDK::IsSupportUserCenter)
        .Static("IsSupportBBS()", &SPSDK::IsSupportBBS)
        .Static("IsSupportShowOrHideToolbar()", &SPSDK::IsSupportShowOrHideToolbar)
        .Static("Regster(account, uid)", &SPSDK::Regster)
        .Static("UpdateUserInfo(uid)", &SPSDK::UpdateUserInfo)
        .Static("SubmitRoleData(roleJson)", &SPSDK::SubmitRoleData)
        .Static("GainGameCoin(json)", &SPSDK::GainGameCoin)
        .Static("ConsumeGameCoin(json)", &SPSDK::ConsumeGameCoin)
        .Static("DoPay(json)", &SPSDK::DoPay)
        .Static("DoPaySuccess(json)", &SPSDK::DoPaySuccess)
        .Static("DoPayExt(extWay, dataJson)", &SPSDK::DoPayExt)
        .Doc("Only logs its arguments.")
        .Static("GetChannelId()", &SPSDK::GetChannelId)
        .Static("GetSubChannelId()", &SPSDK::GetSubChannelId)
        .Static("GetMutilPackageId()", &SPSDK::GetMutilPackageId)
        .Static("GetAdDeviceId()", &SPSDK::GetAdDeviceId)
        .Static("GetGameId()", &SPSDK::GetGameId)
        .Static("GetAppName()", &SPSDK::GetAppName);

}  // namespace
}  // namespace skiff
