/*
 * Lists the fields of the log records under their JSON keys, the base record's first in the full
 * one.
 */
#include "net/reports/log_info.h"

#include "core/json/json_record.h"

namespace skiff {

void LogInfo::MapJson(JsonFields& fields) {
  fields("udid", udid)("bundle_id", bundle_id);
  fields("eventId", eventId)("eventName", eventName)("eventTime", eventTime);
}

// This hides the base's method and does not override it, so the static type of a record decides
// which fields are mapped.
void FullLogInfo::MapJson(JsonFields& fields) {
  LogInfo::MapJson(fields);
  fields("device_model", device_model)("memeory", memeory)("os", os);
  fields("graphicsDeviceVersion", graphicsDeviceVersion)("platform", platform);
  fields("app_channel", app_channel)("app_distribute", app_distribute)("version", version);
  fields("deviceId", deviceId)("adDeviceId", adDeviceId)("mac", mac)("imei", imei);
  fields("androidid", androidid)("oaid", oaid)("idfa", idfa)("adData", adData);
}

}  // namespace skiff
