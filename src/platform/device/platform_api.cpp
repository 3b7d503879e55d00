#include "platform/device/platform_api.h"

#include <fmt/core.h>

#include "core/log/game_debug.h"
#include "engine/base/text.h"
#include "engine/host/host.h"
#include "engine/scene/scenes.h"
#include "platform/native_ui/orrin_edit_dialog.h"
#include "platform/sdk/spsdk.h"

namespace skiff {
namespace {

struct Battery {
  int level = 100;
  bool charging = false;
};

// `data` goes in as it is: the host sends JSON.
void ForwardAsSdkResult(std::string_view type, const PlatformAPI::Text& data) {
  std::string json =
      fmt::format(R"({{"type":"{}","code":"0","data":{}}})", type, data.value_or(""));
  GameDebug::Log(fmt::format("On{} json={}", type, json));
  SPSDK::OnSdkCallback(json);
}

}  // namespace

int& PlatformAPI::batteryLevelOfAndroid() { return Slot<Battery>().level; }
bool& PlatformAPI::batteryChargingOfAndroid() { return Slot<Battery>().charging; }

void PlatformAPI::Setup() {
  if (!SceneObject::Find(kMessageHandler)) NewKeptComponent<PlatformAPI>(kMessageHandler);
  AndroidAPI::Setup();
}

PlatformAPI::Text PlatformAPI::getStorageInfos() {
  GameDebug::Log("Orrin3D getStorageInfos calling.....");
  return AndroidAPI::getStorageInfos();
}

std::string PlatformAPI::GetDeviceName() { return Host::Current().device_name; }

void PlatformAPI::OnPower(const Text& status) {
  int value = ParseInt(status.value_or("")).value_or(0);
  Slot<Battery>() = {value % 1000, value / 1000 == BATTERY_STATUS_CHARGING};
}

void PlatformAPI::OnXGRegisterResult(const Text& data) {
  ForwardAsSdkResult("XGRegisterResult", data);
}
void PlatformAPI::OnXGRegisterWithAccountResult(const Text& data) {
  ForwardAsSdkResult("XGRegisterWithAccountResult", data);
}
void PlatformAPI::OnLocationResult(const Text& data) { ForwardAsSdkResult("LocationResult", data); }
void PlatformAPI::OnSdkCallback(const Text& json) { SPSDK::OnSdkCallback(json); }

void PlatformAPI::OnInputTextChanged(const Text& text) {
  OrrinEditDialog::OnInputTextChanged(text);
}
void PlatformAPI::OnInputReturn() { OrrinEditDialog::OnInputReturn(); }
void PlatformAPI::OnEditDialogShow() { OrrinEditDialog::OnDialogShow(); }
void PlatformAPI::OnEditDialogHide() { OrrinEditDialog::OnDialogHide(); }
void PlatformAPI::OnSoftInputHeight(const Text& height) {
  OrrinEditDialog::OnSoftInputHeight(height);
}

void PlatformAPI::OnIdfaResult(const Text& idfa) { messages().idfa_result(idfa.value_or("")); }
void PlatformAPI::OnAdDataResult(const Text& ad_data) {
  messages().ad_data_result(ad_data.value_or(""));
}
void PlatformAPI::OnAgreementResult(const Text& agreed) {
  messages().agreement_result(agreed == "true");
}

}  // namespace skiff
