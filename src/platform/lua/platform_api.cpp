#include "platform/device/platform_api.h"

#include "engine/reflect/describe.h"

namespace skiff {
namespace {

const auto kPlatformAPI =
    Describe<PlatformAPI, Component>(
        "PlatformAPI",
        "The facts of the device (0 or nil off Android), and the receiver of native messages.")
        .Constant("BATTERY_STATUS_CHARGING", PlatformAPI::BATTERY_STATUS_CHARGING)
        .Constant("NET_STATE_NONE", PlatformAPI::NET_STATE_NONE)
        .Constant("NET_STATE_2G", PlatformAPI::NET_STATE_2G)
        .Constant("NET_STATE_3G", PlatformAPI::NET_STATE_3G)
        .Constant("NET_STATE_WIFI", PlatformAPI::NET_STATE_WIFI)
        .Constant("DEVICE_UNIQUE_IDENTIFIER_KEY", PlatformAPI::DEVICE_UNIQUE_IDENTIFIER_KEY)
        .StaticVariable("batteryLevelOfAndroid", &PlatformAPI::batteryLevelOfAndroid)
        .StaticVariable("batteryChargingOfAndroid", &PlatformAPI::batteryChargingOfAndroid)
        .Static("Setup()", &PlatformAPI::Setup)
        .Doc("Makes the receiver of native messages and binds the Java utilities.")
        .Static("Init()", &PlatformAPI::Init)
        .Static("Release()", &PlatformAPI::Release)
        .Static("RequestAdData()", &PlatformAPI::RequestAdData)
        .Static("RestartGame()", &PlatformAPI::RestartGame)
        .Static("getFreeMemory()", &PlatformAPI::getFreeMemory)
        .Doc("In kilobytes.")
        .Static("getTotalMemory()", &PlatformAPI::getTotalMemory)
        .Doc("In kilobytes.")
        .Static("getExternalStorageAvailable()", &PlatformAPI::getExternalStorageAvailable)
        .Doc("In kilobytes.")
        .Static("getStorageInfos()", &PlatformAPI::getStorageInfos)
        .Static("GetAndroidInternalPersistencePath()",
                &PlatformAPI::GetAndroidInternalPersistencePath)
        .Static("getNetworkType()", &PlatformAPI::getNetworkType)
        .Doc("One of the NET_STATE texts.")
        .Static("getWifiSignal()", &PlatformAPI::getWifiSignal)
        .Static("getLocalMacAddress()", &PlatformAPI::getLocalMacAddress)
        .Static("GetDeviceId()", &PlatformAPI::GetDeviceId)
        .Static("GetDeviceUID()", &PlatformAPI::GetDeviceUID)
        .Static("GetDeviceName()", &PlatformAPI::GetDeviceName)
        .Static("GetIdfa()", &PlatformAPI::GetIdfa)
        .Static("GetIdfv()", &PlatformAPI::GetIdfv)
        .Static("getScreenBrightness()", &PlatformAPI::getScreenBrightness)
        .Static("setBrightness(brightness)", &PlatformAPI::setBrightness)
        .Static("SetClipBoardText(text)", &PlatformAPI::SetClipBoardText)
        .Static("GetClipBoardText()", &PlatformAPI::GetClipBoardText)
        .Method("OnPower(status)", &PlatformAPI::OnPower)
        .Doc("The battery's status times 1000 plus its level, as text.")
        .Method("OnXGRegisterResult(data)", &PlatformAPI::OnXGRegisterResult)
        .Method("OnXGRegisterWithAccountResult(data)", &PlatformAPI::OnXGRegisterWithAccountResult)
        .Method("OnLocationResult(data)", &PlatformAPI::OnLocationResult)
        .Method("OnSdkCallback(json)", &PlatformAPI::OnSdkCallback)
        .Method("OnInputTextChanged(text)", &PlatformAPI::OnInputTextChanged)
        .Method("OnInputReturn()", &PlatformAPI::OnInputReturn)
        .Method("OnEditDialogShow()", &PlatformAPI::OnEditDialogShow)
        .Method("OnEditDialogHide()", &PlatformAPI::OnEditDialogHide)
        .Method("OnSoftInputHeight(height)", &PlatformAPI::OnSoftInputHeight)
        .Method("OnIdfaResult(idfa)", &PlatformAPI::OnIdfaResult)
        .Method("OnAdDataResult(adData)", &PlatformAPI::OnAdDataResult)
        .Method("OnAgreementResult(agreed)", &PlatformAPI::OnAgreementResult);

}  // namespace
}  // namespace skiff
