// The facts of the device, with `AndroidAPI`'s defaults where there are none, and the component
// that receives the host's native messages. Main thread only.
#pragma once

#include "engine/base/signal.h"
#include "engine/base/slot.h"
#include "engine/scene/component.h"
#include "platform/device/android_api.h"

namespace skiff {

class PlatformAPI : public Component {
 public:
  using Text = AndroidAPI::Text;

  // The scene object that native messages are addressed to.
  static constexpr char kMessageHandler[] = "_SdkMessageHandler";

  static constexpr int BATTERY_STATUS_CHARGING = 2;
  static constexpr char NET_STATE_NONE[] = "NONE";
  static constexpr char NET_STATE_2G[] = "2G";
  static constexpr char NET_STATE_3G[] = "3G";
  static constexpr char NET_STATE_WIFI[] = "WIFI";
  static constexpr char DEVICE_UNIQUE_IDENTIFIER_KEY[] = "pelo-deviceUniqueIdentifier";

  // The native messages that are for the layers above.
  struct Messages {
    Signal<const std::string&> idfa_result;
    Signal<const std::string&> ad_data_result;
    Signal<bool> agreement_result;
  };
  static Messages& messages() { return Slot<Messages>(); }

  // As of the last `OnPower`.
  static int& batteryLevelOfAndroid();
  static bool& batteryChargingOfAndroid();

  // Makes the receiver of native messages and binds the Java utilities.
  static void Setup();
  static void Init() {}
  static void Release() {}
  // Ad data only ever arrives unasked, as `OnAdDataResult`.
  static void RequestAdData() {}
  static void RestartGame() { AndroidAPI::RestartGame(); }

  // In kilobytes.
  static int64_t getFreeMemory() { return AndroidAPI::getFreeMemory(); }
  static int64_t getTotalMemory() { return AndroidAPI::getTotalMemory(); }
  static int64_t getExternalStorageAvailable() { return AndroidAPI::getExternalStorageAvailable(); }

  static Text getStorageInfos();
  static Text GetAndroidInternalPersistencePath() {
    return AndroidAPI::GetAndroidInternalPersistencePath();
  }

  static Text getNetworkType() { return AndroidAPI::getNetworkType(); }
  static int getWifiSignal() { return AndroidAPI::getWifiSignal(); }
  static Text getLocalMacAddress() { return AndroidAPI::getLocalMacAddress(); }

  static Text GetDeviceId() { return AndroidAPI::GetDeviceID(); }
  static Text GetDeviceUID() { return AndroidAPI::GetDeviceUID(); }
  static std::string GetDeviceName();
  static std::string GetIdfa() { return ""; }
  static std::string GetIdfv() { return ""; }

  static int getScreenBrightness() { return AndroidAPI::getScreenBrightness(); }
  static void setBrightness(int brightness) { AndroidAPI::setBrightness(brightness); }

  static void SetClipBoardText(const std::string& text) { AndroidAPI::SetClipBoardText(text); }
  static Text GetClipBoardText() { return AndroidAPI::GetClipBoardText(); }

  // The native messages. `status` is the battery's status times 1000 plus its level.
  void OnPower(const Text& status);
  void OnXGRegisterResult(const Text& data);
  void OnXGRegisterWithAccountResult(const Text& data);
  void OnLocationResult(const Text& data);
  void OnSdkCallback(const Text& json);
  void OnInputTextChanged(const Text& text);
  void OnInputReturn();
  void OnEditDialogShow();
  void OnEditDialogHide();
  void OnSoftInputHeight(const Text& height);
  void OnIdfaResult(const Text& idfa);
  void OnAdDataResult(const Text& ad_data);
  void OnAgreementResult(const Text& agreed);
};

}  // namespace skiff
