// What the engine knows of the machine and the application that it runs as. The platform is a
// run-time value, so that every branch for every platform can run anywhere.
#pragma once

#include <functional>
#include <string>

#include "engine/base/math.h"
#include "engine/base/slot.h"

namespace skiff {

enum class RuntimePlatform { Linux, Windows, Android, IOS };

enum class ScreenOrientation { Portrait = 1, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

// In pixels, from the bottom-left corner.
struct Screen {
  int width = 1280;
  int height = 720;
  ScreenOrientation orientation = ScreenOrientation::LandscapeLeft;
  Rect safe_area;  // without width: the whole screen
  bool never_sleep = false;

  Rect SafeArea() const {
    return safe_area.width > 0 ? safe_area : Rect{0, 0, float(width), float(height)};
  }
};

struct Host {
  static Host& Current() { return Slot<Host>(); }

  bool IsMobile() const {
    return platform == RuntimePlatform::Android || platform == RuntimePlatform::IOS;
  }

  RuntimePlatform platform = RuntimePlatform::Linux;
  Screen screen;

  // Absolute, without a trailing slash.
  std::string package_folder;     // read-only content; its "resources" holds the built-in assets
  std::string persistent_folder;  // kept between launches
  std::string data_folder;        // the application's own folder

  std::string application_id = "org.skiff.player";
  std::string application_version = "1.0";

  std::string device_model;
  std::string device_name;
  std::string device_id;
  std::string operating_system;
  std::string graphics_version;
  int memory_megabytes = 0;

  // What only the host can do. One that has no such thing leaves it doing nothing.
  std::function<void(const std::string& url)> open_url = [](const std::string&) {};
  std::function<void(const std::string& path)> exclude_from_backup = [](const std::string&) {};
  std::function<void()> vibrate = [] {};
  std::function<std::string()> internal_folder = [] { return std::string(); };
};

}  // namespace skiff
