/*
 * Runs the update as a chain of callbacks, in which each step passes the next one to the updater
 * or loader. The full path goes through check-out, static configuration, server list, version
 * record, framework check, resource patch, script patch and validation. Modes that use the
 * packaged content leave it early and join again at `OnUpdateAssetFinish`, which leads to the
 * common assets and the root object, or to a restart after a GM update. The steps share the
 * updater and the current settings; the only result kept here is the root.
 */
#include "startup/boot/update_chain.h"

#include <fmt/core.h>

#include "assets/formats/version_config.h"
#include "assets/loading/asset_manager.h"
#include "assets/update/asset_update.h"
#include "core/files/file_helper.h"
#include "core/files/game_res_path.h"
#include "core/log/game_debug.h"
#include "core/text/multi_language_manager.h"
#include "engine/content/object_template.h"
#include "engine/game_time.h"
#include "engine/host/host.h"
#include "engine/reflect/class_info.h"
#include "engine/scene/scenes.h"
#include "net/reports/log_mgr.h"
#include "platform/device/platform_api.h"
#include "settings/game_setting.h"
#include "settings/game_version.h"
#include "startup/boot/game_loading.h"
#include "startup/boot/game_server_list.h"
#include "startup/texts.h"
#include "startup/views/game_loading_view_controller.h"
#include "startup/views/native_dialogue_view_controller.h"

namespace skiff::UpdateChain {
namespace {

using AssetPipeline::AssetManager;
using AssetPipeline::AssetUpdate;
using GameSetting::UpdateMode;
using MessageBox = NativeDialogueViewController;

constexpr bool isTestHttpRoot = false;
constexpr bool isTestVersionConfig = false;
// 350 * 1024 is 358400 kilobytes, or 350 megabytes. A reading of 409600 is logged as 400 and
// passes; 307200 is logged as 300 and brings up the memory warning.
constexpr int64_t kLeastFreeKilobytes = 350 * 1024;
constexpr char kGameRootAsset[] = "UI/GameRoot.prefab";

struct Outcome {
  Ref<SceneObject> game_root;
};

// Fetched anew at each use instead of being kept. Both instances come from
// `GameLoading::InitGameUpdateSetting`, so no step may run before it.
AssetUpdate& Updater() { return *Ref<AssetUpdate>(AssetUpdate::Instance()); }
AssetManager& Loader() { return *Ref<AssetManager>(AssetManager::Instance()); }

// `step` is the function that failed, so the retry repeats that step alone and the chain continues
// from there.
void OfferRetry(const std::string& failure, std::function<void()> step) {
  MessageBox::OpenView({.text = failure,
                        .okHandler = std::move(step),
                        .cancelHandler = GameLoading::ExitGame,
                        .pivot = UIPivot::Left,
                        .okLabel = LocalText(Texts::kRetry),
                        .cancelLabel = LocalText(Texts::kQuit)});
}

// The steps, from the last to the first: each names the one that follows it.

void OnLoadCommonAssetFinish() {
  LogMgr::SendLog(LogMgr::kGameUpdated);
  AssetPipeline::LoadingDisplay::Current().ResetTipsObj();
  // The cast gives null both for an asset that did not load and for one that is not a scene
  // object. The chain then stops here, and `GameRoot` stays null.
  auto* original = dynamic_cast<SceneObject*>(Loader().LoadAsset(kGameRootAsset));
  if (!original) return Log::Error(fmt::format("The game has no template {}", kGameRootAsset));

  SceneObject& root = Instantiate(*original);
  root.SetName("GameRoot");
  // The bundle is released only after the copy has been made from its template.
  Loader().UnloadAssetBundle(kGameRootAsset, false);
  Scenes::Keep(root);
  Slot<Outcome>().game_root = &root;
  // Added last, when the root is named, kept across scenes and recorded, so `GameRoot` already
  // answers while the component wakes. The class is found by name, which spares this code a
  // dependency on it.
  root.AddComponent(FromValue<ClassInfo>(ToValue("LuaMain")));
  GameDebug::Log(fmt::format("Common Res Load Done,Load GameRoot,Start AppGameManager：{:.3f}",
                             Time::SinceStartup()));
}

void ExecuteAssetFinish() {
  bool review = Updater().isshenhe;
  // The marker file and the review flag only choose the text; the loading below is the same in all
  // four cases.
  if (FileHelper::IsExist(GameResPath::persistentDataPath() + "/firstrun")) {
    GameLoading::ShowTips(LocalText(review ? Texts::kLoadingForReview : Texts::kLoading));
  } else {
    GameLoading::ShowTips(LocalText(review ? Texts::kFirstLoadForReview : Texts::kFirstLoad));
  }
  GameDebug::Log(fmt::format("load Common Res：{:.3f}", Time::SinceStartup()));
  Loader().LoadCommonAsset(OnLoadCommonAssetFinish);
}

// A GM update can run while the game is already up, so it ends in a restart rather than in a
// second root object.
void RestartOrLoad() {
  GameSetting::Current().GmUpdateCdnResModel ? GameLoading::RestartGame() : ExecuteAssetFinish();
}

// The updated and the packaged paths meet here. Only mobile devices have their free memory
// checked.
void OnUpdateAssetFinish() {
  LogMgr::SendLog(LogMgr::kScriptsUpdated);
  if (!Host::Current().IsMobile()) return RestartOrLoad();

  int64_t free = PlatformAPI::getFreeMemory();
  GameDebug::Log(fmt::format("PhoneFreeMemory : {}", free / 1024));
  if (free >= kLeastFreeKilobytes) return RestartOrLoad();
  MessageBox::OpenView({.text = LocalText(Texts::kLowMemory),
                        .okHandler = GameLoading::ExitGame,
                        .cancelHandler = RestartOrLoad,
                        .pivot = UIPivot::Left,
                        .okLabel = LocalText(Texts::kQuit),
                        .cancelLabel = LocalText(Texts::kContinue)});
}

void ValidateScript() { Updater().ValidateScript(OnUpdateAssetFinish); }

void UpdateScript() {
  LogMgr::SendLog(LogMgr::kResourcesUpdated);
  Updater().UpdateScript(ValidateScript);
}

// Content for a newer framework needs a newer application, so its prompt never goes away.
void CheckClientUpdate() {
  GameDebug::Log("Check Big Package Update");
  const AssetPipeline::VersionConfig* version = Updater().CurVersionConfig();
  // Without a record there is nothing to compare, so the box's button fetches it again.
  if (!version) {
    return MessageBox::OpenView(
        {.text = LocalText(Texts::kNoVersionRecord), .okHandler = StartUpdateAsset});
  }
  GameDebug::Log(fmt::format("RemoteFrameworkVersion={} LocalFrameworkVersion={}",
                             version->frameworkVer, GameVersion::frameworkVersion));
  // Equal versions pass: local 5 goes on with a remote 5 or 4, while a remote 6 leads to the
  // prompts below.
  if (GameVersion::frameworkVersion >= version->frameworkVer) return UpdateGameRes();

  GameLoadingViewController& view = GameLoadingViewController::OpenView("");
  // A forced update without an address has no page to open, so it gets the plain tip.
  if (version->forceUpdate && version->helpUrl.empty())
    return view.ShowUpdateTip(CheckClientUpdate);
  // The address is copied, because the button may be pressed after the updater has replaced its
  // record. The second call then reads the record afresh and shows the prompt again.
  view.ShowDownloadTip([url = version->helpUrl] {
    Host::Current().open_url(url);
    CheckClientUpdate();
  });
}

void CheckUpdateMode(bool review_server) {
  Updater().IsShenhe(review_server);
  // Both conditions must hold for a CDN update. A package under review runs on its own content
  // even in `Update` mode.
  if (GameSetting::Current().updateMode == UpdateMode::Update && !review_server) {
    StartUpdateAsset();
  } else {
    Updater().StartLoadPackageGameConfig(OnUpdateAssetFinish);
  }
}

void LoadGameServerList() {
  GameServerList::Load(CheckUpdateMode, [] {
    OfferRetry("网络异常，连接服务器失败，请检查网络后重新连接", LoadGameServerList);
  });
}

void LoadStaticConfig() {
  GameLoading::ShowTips(LocalText(Texts::kLoadingConfiguration));
  Updater().LoadStaticConfig(isTestHttpRoot, LoadGameServerList,
                             [](const std::string& tips) { OfferRetry(tips, LoadStaticConfig); });
}

}  // namespace

void CheckUpdate() {
  Updater().StartCheckOutGameRes([](bool need_restart) {
    if (need_restart) return GameLoading::RestartGame();
    if (auto* view = GameLoadingViewController::instance()) view->ShowVersion();
    // `TestNoUpdate` goes straight to the packaged content, so neither the static configuration
    // nor the server list is requested.
    if (GameSetting::Current().updateMode == UpdateMode::TestNoUpdate) {
      Updater().StartLoadPackageGameConfig(OnUpdateAssetFinish);
    } else {
      LoadStaticConfig();
    }
  });
}

// Also the entry for a GM update. The callback carries no record: `CheckClientUpdate` takes it
// from the updater and handles a missing one.
void StartUpdateAsset() {
  Updater().FetchVersionConfig(isTestVersionConfig, [] {
    LogMgr::SendLog(LogMgr::kServerListLoaded);
    CheckClientUpdate();
  });
}

void UpdateGameRes() {
  LogMgr::SendLog(LogMgr::kVersionLoaded);
  Updater().UpdateGameRes(UpdateScript);
}

SceneObject* GameRoot() { return Slot<Outcome>().game_root; }

}  // namespace skiff::UpdateChain
