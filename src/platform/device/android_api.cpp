#include "platform/device/android_api.h"

#include <filesystem>

#include "core/log/game_debug.h"
#include "engine/host/host.h"
#include "engine/host/preferences.h"

namespace skiff::AndroidAPI {
namespace {

struct Classes {
  std::shared_ptr<JavaClass> SDK_DeviceUtils;
  std::shared_ptr<JavaClass> SDK_AssetsUtils;
};

bool OnAndroid() { return Host::Current().platform == RuntimePlatform::Android; }

std::shared_ptr<JavaClass> LookUpClass(const std::string& path, bool log_failure) {
  if (!OnAndroid() || !Service<JavaBridge>()) return nullptr;
  try {
    return Service<JavaBridge>()->FindClass(path);
  } catch (const std::exception& failure) {
    if (log_failure) GameDebug::LogException(failure);
    return nullptr;
  }
}

JavaValue Call(JavaClass* java_class, const std::string& api_name, const JavaArguments& arguments,
               JavaResult result) {
  if (!OnAndroid()) return {};
  if (!java_class) {
    GameDebug::LogError("Cannot find javaClass with " + api_name);
    return {};
  }
  try {
    return java_class->CallStatic(api_name, arguments, result);
  } catch (const std::exception& failure) {
    GameDebug::LogException(failure);
    return {};
  }
}

template <class T, class Result = T>
Result OrDefault(JavaValue value) {
  T* held = std::get_if<T>(&value);
  return held ? Result(std::move(*held)) : Result();
}

template <class Result = void>
Result CallDevice(const std::string& api_name, const JavaArguments& arguments = {}) {
  return CallStatic<Result>(Slot<Classes>().SDK_DeviceUtils.get(), api_name, arguments);
}

}  // namespace

void Setup() {
  Slot<Classes>() = {GetAndroidJavaClass(SDK_JAVA_DeviceUtils),
                     GetAndroidJavaClass(SDK_JAVA_AssetsUtils)};
  if (!OnAndroid()) return;
  Host::Current().internal_folder = [] {
    return GetAndroidInternalPersistencePath().value_or(Host::Current().persistent_folder);
  };
}

std::shared_ptr<JavaClass> GetAndroidJavaClass(const std::string& path) {
  return LookUpClass(path, /*log_failure=*/true);
}

std::shared_ptr<JavaClass> FindAndroidJavaClass(const std::string& path) {
  return LookUpClass(path, /*log_failure=*/false);
}

template <class Result>
Result CallStatic(JavaClass* java_class, const std::string& api_name,
                  const JavaArguments& arguments) {
  auto call = [&](JavaResult result) { return Call(java_class, api_name, arguments, result); };
  if constexpr (std::is_void_v<Result>) {
    call(JavaResult::Void);
  } else if constexpr (std::is_same_v<Result, bool>) {
    return OrDefault<bool>(call(JavaResult::Boolean));
  } else if constexpr (std::is_same_v<Result, int32_t>) {
    return OrDefault<int32_t>(call(JavaResult::Int));
  } else if constexpr (std::is_same_v<Result, int64_t>) {
    return OrDefault<int64_t>(call(JavaResult::Long));
  } else {
    return OrDefault<std::string, Text>(call(JavaResult::String));
  }
}

template void CallStatic(JavaClass*, const std::string&, const JavaArguments&);
template bool CallStatic(JavaClass*, const std::string&, const JavaArguments&);
template int32_t CallStatic(JavaClass*, const std::string&, const JavaArguments&);
template int64_t CallStatic(JavaClass*, const std::string&, const JavaArguments&);
template Text CallStatic(JavaClass*, const std::string&, const JavaArguments&);

void RestartGame() {
  Preferences::Save();  // the process may not live to the end of this frame
  CallDevice("RestartGame", {0});
}

int64_t getFreeMemory() { return CallDevice<int64_t>("getFreeMemory"); }
int64_t getTotalMemory() { return CallDevice<int64_t>("getTotalMemory"); }
int64_t getExternalStorageAvailable() { return CallDevice<int64_t>("getExternalStorageAvailable"); }

bool hasExternalStorage() { return CallDevice<bool>("externalStorageAvailable"); }
Text getStorageInfos() { return CallDevice<Text>("getStorageInfos"); }
Text GetAndroidInternalPersistencePath() { return CallDevice<Text>("GetInternalPersistencePath"); }

std::string GetAndroidPersistencePath() {
  if (!Host::Current().persistent_folder.empty()) return Host::Current().persistent_folder;

  std::string external = CallDevice<Text>("GetExternalPersistencePath").value_or("");
  std::error_code ignored;
  std::filesystem::create_directories(external, ignored);
  if (std::filesystem::is_directory(external, ignored)) return external;
  return GetAndroidInternalPersistencePath().value_or(external);
}

Text getNetworkType() { return CallDevice<Text>("getNetworkType"); }
int getWifiSignal() { return CallDevice<int32_t>("getWifiSignal"); }
Text getLocalMacAddress() { return CallDevice<Text>("getLocalMacAddress"); }
void RegisterGsmSignalStrength() { CallDevice("RegisterGsmSignalStrength"); }
void UnregisterGsmSignalStrength() { CallDevice("UnregisterGsmSignalStrength"); }

Text GetDeviceID() { return CallDevice<Text>("GetDeviceId"); }
Text GetDeviceUID() { return GetDeviceID(); }
Text GetDeviceName() { return CallDevice<Text>("getDeviceName"); }
Text GetIMEI() { return CallDevice<Text>("GetIMEI"); }
Text GetAndroidID() { return CallDevice<Text>("GetAndroidID"); }
Text GetOAID() { return CallDevice<Text>("GetOAID"); }

int getScreenBrightness() { return CallDevice<int32_t>("getScreenBrightness"); }
void setBrightness(int brightness) { CallDevice("setBrightness", {brightness}); }
bool isAutoBrightness() { return CallDevice<bool>("isAutoBrightness"); }
void startAutoBrightness() { CallDevice("startAutoBrightness"); }
void stopAutoBrightness() { CallDevice("stopAutoBrightness"); }

void SetClipBoardText(const std::string& text) { CallDevice("SetClipBoardText", {text}); }
Text GetClipBoardText() { return CallDevice<Text>("GetClipBoardText"); }

void ShowEditDialog(const std::string& text, std::shared_ptr<JavaObject> style) {
  CallDevice("ShowEditDialog", {text, std::move(style)});
}
void SetEditText(const std::string& text) { CallDevice("SetEditText", {text}); }
void HideEditDialog() { CallDevice("HideEditDialog"); }

void GetPermisson() { CallDevice("GetPermisson"); }
void CheckWriteExternalPermission() { CallDevice("CheckWriteExternalPermission"); }
void showSettingsInstallNonMarketApps() { CallDevice("showSettingsInstallNonMarketApps"); }

Text getMetaData(const std::string& name) {
  return CallStatic<Text>(Slot<Classes>().SDK_AssetsUtils.get(), "getMetaData", {name});
}

}  // namespace skiff::AndroidAPI
