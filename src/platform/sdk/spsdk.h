// The bridge to the channel SDK plug-in of the Android host. An operation calls the Java method of
// its name, with `AndroidAPI`'s defaults off Android or on failure; results come back later, as
// JSON text for the scripts' callback. Main thread only.
#pragma once

#include <optional>
#include <string>

#include "engine/reflect/callback.h"

namespace skiff {

// What the JSON of an SDK result holds.
struct SdkCallbackInfo {
  std::string type;
  int code = 0;
  std::string data;
};

namespace AgencyPlatform {
inline constexpr char Channel_Appstore[] = "appstore";
inline constexpr char Channel_tarnvale[] = "corvane";
inline constexpr char Channel_pelo[] = "pelo";
}  // namespace AgencyPlatform

namespace SPSDK {

using Text = std::optional<std::string>;

inline constexpr char SDK_JAVA_CLASS[] = "com.tarnvale.w2.TVSDKPlugin";

// Tells the plug-in that the engine is ready.
void OrrinInitFinish();
// Sends "AfterInit". When the scripts call it, the flag is the one last given here.
void Setup(bool first_run);
void Setup();
// Answered by the native message `OnAgreementResult`.
void CheckAgreement();

void Init();
void Login();
void SwitchAccount();
void Bind();
void Exit();
void EnterUserCenter();
void EnterSdkBBS();
void ShowFloatToolBar();
void HideFloatToolBar();
// Both always give false.
bool Logout();
bool DoExiter();

bool IsSupportLogout();
bool IsSupportUserCenter();
bool IsSupportBBS();
bool IsSupportShowOrHideToolbar();

void Regster(const std::string& account, const std::string& uid);
void UpdateUserInfo(const std::string& uid);
void SubmitRoleData(const std::string& role_json);
void GainGameCoin(const std::string& json);
void ConsumeGameCoin(const std::string& json);
void DoPay(const std::string& json);
void DoPaySuccess(const std::string& json);
// Only logs.
void DoPayExt(const std::string& ext_way, const std::string& data_json);

Text GetChannelId();
Text GetSubChannelId();
Text GetMutilPackageId();
Text GetAdDeviceId();
Text GetGameId();
Text GetAppName();

Callback& luaCallback();
void SetLuaCallback(Callback callback);
// A result that comes while no callback is set is dropped.
void OnSdkCallback(const Text& json);

}  // namespace SPSDK

}  // namespace skiff
