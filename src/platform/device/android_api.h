// Typed calls into the Java utilities of the Android host. Nothing here throws: off Android a call
// does nothing and gives false, 0 or no text, and so does one that fails, after logging why. Main
// thread only.
#pragma once

#include "engine/host/java_bridge.h"

namespace skiff::AndroidAPI {

using Text = std::optional<std::string>;

inline constexpr char SDK_JAVA_DeviceUtils[] = "com.tarnvale.android.commons.DeviceUtils";
inline constexpr char SDK_JAVA_AssetsUtils[] = "com.tarnvale.android.commons.AssetsUtils";

// Binds the two classes above, and has `Host::internal_folder` ask them.
void Setup();
std::shared_ptr<JavaClass> GetAndroidJavaClass(const std::string& path);
// The same, but a class that cannot be had is not logged: for a caller that looks again on each
// call, which `CallStatic` then logs once as a missing class.
std::shared_ptr<JavaClass> FindAndroidJavaClass(const std::string& path);

// `Result` is void, bool, int32_t, int64_t or `Text`.
template <class Result = void>
Result CallStatic(JavaClass* java_class, const std::string& api_name,
                  const JavaArguments& arguments = {});

void RestartGame();

// In kilobytes.
int64_t getFreeMemory();
int64_t getTotalMemory();
int64_t getExternalStorageAvailable();

bool hasExternalStorage();
Text getStorageInfos();
Text GetAndroidInternalPersistencePath();
// The engine's persistent folder, else the external one when it can be made, else the internal one.
std::string GetAndroidPersistencePath();

// "NONE", "2G", "3G" or "WIFI".
Text getNetworkType();
int getWifiSignal();
Text getLocalMacAddress();
void RegisterGsmSignalStrength();
void UnregisterGsmSignalStrength();

Text GetDeviceID();
Text GetDeviceUID();
Text GetDeviceName();
Text GetIMEI();
Text GetAndroidID();
Text GetOAID();

int getScreenBrightness();
void setBrightness(int brightness);
bool isAutoBrightness();
void startAutoBrightness();
void stopAutoBrightness();

void SetClipBoardText(const std::string& text);
Text GetClipBoardText();

void ShowEditDialog(const std::string& text, std::shared_ptr<JavaObject> style);
void SetEditText(const std::string& text);
void HideEditDialog();

void GetPermisson();
void CheckWriteExternalPermission();
void showSettingsInstallNonMarketApps();

// An entry of the application's meta-data.
Text getMetaData(const std::string& name);

inline int getOxSDKChannelId() { return 0; }
inline std::string getOxSDKExtra() { return ""; }

}  // namespace skiff::AndroidAPI
