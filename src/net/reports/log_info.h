// The records of the client log. A field without a value is written as null.
#pragma once

#include <optional>
#include <string>

namespace skiff {

class JsonFields;

struct LogInfo {
  using Text = std::optional<std::string>;

  void MapJson(JsonFields& fields);

  Text udid;
  Text bundle_id;
  int eventId = 0;
  Text eventName;
  Text eventTime;  // seconds since 1970
};

// With a description of the device.
struct FullLogInfo : LogInfo {
  void MapJson(JsonFields& fields);

  Text device_model;
  Text memeory;  // megabytes
  Text os;
  Text graphicsDeviceVersion;
  Text platform;
  Text app_channel;
  Text app_distribute;
  Text version;
  Text deviceId;
  Text adDeviceId;
  Text mac;
  Text imei;
  Text androidid;
  Text oaid;
  Text idfa;
  Text adData;
};

}  // namespace skiff
