/*
 * Builds the log records and sends each as escaped JSON in the query of a download. SendLog,
 * SendIdfa and SendAdData choose the record, Send stamps it with device, bundle, event and time,
 * and DoSendLog makes the URL. The shared state keeps the last URL, the last advertising id and
 * whether an id has been reported.
 */
#include "net/reports/log_mgr.h"

#include <fmt/core.h>

#include "core/json/json_record.h"
#include "core/log/game_debug.h"
#include "engine/base/text.h"
#include "engine/game_time.h"
#include "engine/host/host.h"
#include "net/http/http_controller.h"
#include "platform/device/platform_api.h"
#include "platform/sdk/spsdk.h"
#include "settings/game_setting.h"
#include "settings/game_setting_helper.h"
#include "settings/game_version.h"

namespace skiff::LogMgr {
namespace {

// From `kLaunched` on.
constexpr const char* kNames[] = {
    "启动游戏",
    "完成游戏静态配置加载",
    "完成服务器静态配置加载",
    "完成游戏服务器配置加载",
    "完成游戏版本配置加载",
    "检查资源更新",
    "开始下载资源",
    "资源更新完成",
    "检查脚本更新",
    "开始下载脚本",
    "脚本更新完成",
    "游戏更新完成",
    "游戏初始化完成",
};

// A template, since MapJson is not virtual: taking a LogInfo& would lose the fields of a
// FullLogInfo.
template <class Record>
void Send(int id, Record record) {
  record.udid = PlatformAPI::GetDeviceUID();
  record.bundle_id = GameSetting::Current().BundleId;
  record.eventId = id;
  record.eventTime = std::to_string(int64_t(Time::Unix()));
  DoSendLog(ToJson(record));
}

void Announce(int id) {
  GameDebug::Log(fmt::format("LogRecord id={} name={}", id, GetLogName(id)));
}

}  // namespace

const State& state() { return Slot<State>(); }

void SendLog(int id) {
  Announce(id);
  // Only the launch carries the device description. Its idfa goes out as "" and not as null.
  if (id == kLaunched) {
    Send(id, MakeFullLogInfo(""));
  } else {
    Send(id, LogInfo());
  }
}

void SendIdfa(const std::string& idfa) {
  Slot<State>().IDFA = idfa;
  // The exchange gives the old flag while setting it: false on the first call, which goes on, and
  // true later, when only the stored id changes.
  if (std::exchange(Slot<State>().HasSendIdfa, true)) return;
  Announce(kLaunched);
  Send(kLaunched, MakeFullLogInfo(idfa));
}

void SendAdData(const std::string& adData) {
  // The device fields stay unset here, so they go out as null.
  if (!adData.empty()) Send(kAdData, FullLogInfo{.adData = adData});
}

std::string GetLogName(int id) {
  // Id 1004 gives kNames[4], and 999 gets the fallback. Ids and names must stay in step, as a new
  // last id without a name would read past the array.
  return id >= kLaunched && id <= kGameInitialised ? kNames[id - kLaunched] : "未知Log类型";
}

FullLogInfo MakeFullLogInfo(const std::string& idfa) {
  const Host& host = Host::Current();
  const GameSetting::Values& settings = GameSetting::Current();
  return {
      .device_model = host.device_model,
      .memeory = std::to_string(host.memory_megabytes),
      .os = host.operating_system,
      .graphicsDeviceVersion = host.graphics_version,
      .platform = GetPlatID(),
      .app_channel = settings.Channel + "_" + settings.SubChannel,
      .app_distribute = GameSettingHelper::GetMutilPackageId(),
      .version = std::to_string(GameVersion::frameworkVersion),
      .deviceId = PlatformAPI::GetDeviceId(),
      .adDeviceId = SPSDK::GetAdDeviceId(),
      .mac = PlatformAPI::getLocalMacAddress(),
      .imei = AndroidAPI::GetIMEI(),
      .androidid = AndroidAPI::GetAndroidID(),
      .oaid = AndroidAPI::GetOAID(),
      .idfa = idfa,
  };
}

void DoSendLog(const std::string& json) {
  const GameSetting::Values& settings = GameSetting::Current();
  // The match ignores case. For such a domain nothing is sent, and LogUrl keeps its former value.
  if (Contains(ToLower(settings.DomainName), "banshu")) return;
  std::string url = settings.HttpRoot + "/spreadc/clientlog/info.json?message=";
  Slot<State>().LogUrl = url;
  GameDebug::Log("LogUrl = " + url + json);
  HttpController::Instance().DownLoad(url + EscapeUrl(json), nullptr);
}

}  // namespace skiff::LogMgr
