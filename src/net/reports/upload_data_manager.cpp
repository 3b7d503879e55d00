/*
 * Sends records of launches and updates as JSON and logs the outcome. The public upload methods
 * fill in what is special to their event, Upload adds the common fields and posts, and PostTask
 * follows the request over the frames. The calls of an update need an order: StartUpdateUpload
 * clears the patch size, the new size is then set through patchSize, and EndUpdateUpload reports
 * it.
 */
#include "net/reports/upload_data_manager.h"

#include <fmt/core.h>

#include "core/build_settings.h"
#include "core/json/json_record.h"
#include "core/log/game_debug.h"
#include "engine/base/text.h"
#include "engine/game_time.h"
#include "engine/host/host.h"
#include "engine/scene/scene_object.h"
#include "engine/web/web_request.h"
#include "net/tcp/ip_manager.h"
#include "platform/device/platform_api.h"
#include "platform/sdk/spsdk.h"

namespace skiff {
namespace {

using Record = std::map<std::string, std::string>;

struct State {
  // Instance relies on this reading as null once the component is gone.
  Ref<UploadDataManager> instance;
  int64_t patch_size = 0;
};

Record UpdateRecord(const std::string& version_before, const std::string& version_after) {
  return {{"net", PlatformAPI::getNetworkType().value_or("")},
          {"version_before", version_before},
          {"version_after", version_after}};
}

// The values are all strings, so a channel that the SDK does not give is sent as the text "null".
Record BaseRecord() {
  const Host& host = Host::Current();
  return {{"content", "json"},
          {"ip", IPManager::GetIP(ADDRESSFAM::IPv4).value_or("")},
          {"device_model", host.device_model},
          {"udid", host.device_id},
          {"os", host.operating_system},
          {"app_channel", SPSDK::GetChannelId().value_or("null")},
          {"sub_channel", SPSDK::GetSubChannelId().value_or("null")},
          {"plat", host.platform == RuntimePlatform::Android ? "1"
                   : host.platform == RuntimePlatform::IOS   ? "2"
                                                             : "3"}};
}

// The parameters are taken by value because the coroutine outlives the call that starts it, and
// references could dangle after a co_await. An empty result in the log means that there was no
// error.
Routine PostTask(std::string logname, std::shared_ptr<WebRequest> request) {
  while (!request->done()) co_await NextFrame();
  GameDebug::Log(fmt::format("UploadDataManager.PostTask:{},result:{}", logname,
                             request->error().value_or("")));
}

}  // namespace

void UploadDataManager::CreateInstance() {
  if (Instance()) {
    GameDebug::LogError("UploadDataManager.Instance already exist");
    return;
  }
  Slot<State>().instance = &SceneObject::New("UploadDataManager").AddComponent<UploadDataManager>();
}

UploadDataManager* UploadDataManager::Instance() { return Slot<State>().instance; }

int64_t& UploadDataManager::patchSize() { return Slot<State>().patch_size; }

std::string UploadDataManager::uploadUrl() {
  std::string host = BuildSettings::Current().client_data_host;
  // A host without a port gets the default one: "stats" becomes "stats:10003", while "stats:80"
  // stays. An empty host must stay empty for the URL to come out empty.
  if (!host.empty() && !Contains(host, ":")) host += ":10003";
  return ServiceUrl("http", host, "/clientdata/");
}

void UploadDataManager::StartGameUpload(const std::string& version) {
  Upload("StartGame", {{"time", std::to_string(Time::LocalTicks())}, {"version", version}});
}

void UploadDataManager::StartUpdateUpload(const std::string& versionBefore,
                                          const std::string& versionAfter) {
  // Drops the size of an earlier update, which would otherwise be reported again.
  patchSize() = 0;
  Upload("UpdateGameStart", UpdateRecord(versionBefore, versionAfter));
}

void UploadDataManager::EndUpdateUpload(const std::string& versionBefore,
                                        const std::string& versionAfter) {
  Record record = UpdateRecord(versionBefore, versionAfter);
  // Whole kilobytes, rounded down: 1,536 bytes give "1kb" and 1,023 give "0kb".
  record["update_package"] = fmt::format("{}kb", patchSize() / 1024);
  Upload("UpdateGameEnd", std::move(record));
}

void UploadDataManager::Upload(const std::string& logname, Record record) {
  record["logname"] = logname;
  // merge leaves the keys that are already there, so an event's own fields win over the common
  // ones.
  record.merge(BaseRecord());
  std::string json = ToJson(record);
  GameDebug::Log(fmt::format("UploadDataManager.Upload:{}\n{}\n{}", logname, uploadUrl(), json));
  WebHeaders headers{{"Content-Type", "application/x-www-form-urlencoded"}};
  StartRoutine(PostTask(logname, WebRequest::Post(uploadUrl(), json, headers)));
}

}  // namespace skiff
