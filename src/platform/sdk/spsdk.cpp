/*
 * Forwards each operation to a static Java method through `Call`, which finds the plug-in class on
 * first use and keeps it in `State`. Answers that are ready at once come back as return values;
 * later ones enter through `OnSdkCallback` and go to the stored script callback. That callback
 * should therefore be set before an operation whose result matters.
 */
#include "platform/sdk/spsdk.h"

#include "core/log/game_debug.h"
#include "engine/base/slot.h"
#include "platform/device/android_api.h"

namespace skiff::SPSDK {
namespace {

struct State {
  // Empty until the first `Call`.
  std::shared_ptr<JavaClass> cls;
  Callback lua_callback;
  // What `Setup()` sends if `Setup(bool)` has not run before it.
  bool first_run = true;
};

// `Result` is the type asked of the Java method; left out, it is void and no answer is read.
template <class Result = void>
Result Call(const std::string& method, const JavaArguments& arguments = {}) {
  std::shared_ptr<JavaClass>& cls = Slot<State>().cls;
  // While there is no class, each call looks for it again, so a failed search is not remembered.
  if (!cls) cls = AndroidAPI::FindAndroidJavaClass(SDK_JAVA_CLASS);
  return AndroidAPI::CallStatic<Result>(cls.get(), method, arguments);
}

}  // namespace

void OrrinInitFinish() { Call("OrrinInitFinish"); }

void Setup(bool first_run) {
  // Stored before the call, because the overload without arguments reads the flag from the state.
  Slot<State>().first_run = first_run;
  Setup();
}

void Setup() { Call("AfterInit", {Slot<State>().first_run}); }
void CheckAgreement() { Call("CheckAgreement"); }

void Init() { Call("Init"); }
void Login() { Call("Login"); }
void SwitchAccount() { Call("SwitchAccount"); }
void Bind() { Call("Bind"); }
void Exit() { Call("Exit"); }
void EnterUserCenter() { Call("EnterUserCenter"); }
void EnterSdkBBS() { Call("EnterSdkBBS"); }
void ShowFloatToolBar() { Call("ShowFloatToolBar"); }
void HideFloatToolBar() { Call("HideFloatToolBar"); }

bool Logout() {
  Call("Logout");
  // A constant, not the plug-in's answer: the Java method is called as void.
  return false;
}

bool DoExiter() {
  Call("DoExiter");
  return false;
}

bool IsSupportLogout() { return Call<bool>("IsSupportLogout"); }
bool IsSupportUserCenter() { return Call<bool>("IsSupportUserCenter"); }
bool IsSupportBBS() { return Call<bool>("IsSupportBBS"); }
bool IsSupportShowOrHideToolbar() { return Call<bool>("IsSupportShowOrHideToolbar"); }

void Regster(const std::string& account, const std::string& uid) {
  Call("Regster", {account, uid});
}
void UpdateUserInfo(const std::string& uid) { Call("UpdateUserInfo", {uid}); }
void SubmitRoleData(const std::string& role_json) { Call("SubmitRoleData", {role_json}); }
void GainGameCoin(const std::string& json) { Call("GainGameCoin", {json}); }
void ConsumeGameCoin(const std::string& json) { Call("ConsumeGameCoin", {json}); }
void DoPay(const std::string& json) { Call("DoPay", {json}); }
void DoPaySuccess(const std::string& json) { Call("DoPaySuccess", {json}); }

void DoPayExt(const std::string& ext_way, const std::string& data_json) {
  GameDebug::Log("SPSDK.DoPayExt extWay:" + ext_way + " | dataJson:" + data_json);
}

Text GetChannelId() { return Call<Text>("GetChannelId"); }
Text GetSubChannelId() { return Call<Text>("GetSubChannelId"); }
Text GetMutilPackageId() { return Call<Text>("GetMutilPackageId"); }
Text GetAdDeviceId() { return Call<Text>("GetAdDeviceId"); }
Text GetGameId() { return Call<Text>("GetGameId"); }
Text GetAppName() { return Call<Text>("GetAppName"); }

// Gives the stored callback itself, not a copy, so assigning through the reference replaces it.
Callback& luaCallback() { return Slot<State>().lua_callback; }
void SetLuaCallback(Callback callback) { luaCallback() = std::move(callback); }
// Null text is passed on as it is, so the callback has to expect it.
void OnSdkCallback(const Text& json) { luaCallback()(json); }

}  // namespace skiff::SPSDK
