/*
 * Takes the client from the first scene to `UpdateChain::CheckUpdate`. `OnStart` reads the package
 * configuration and settles the agreement, whose answer leads to `InitGameUpdateSetting`; that
 * creates the services and starts a routine that opens the loading view. `JudgeNetExist` then
 * starts `CheckHttpRoot`, which picks the HTTP root and hands over to the chain. What the static
 * methods need is kept in the `BootState` slot, not in the component, because they are also called
 * after it is destroyed.
 */
#include "startup/boot/game_loading.h"

#include <fmt/core.h>

#include "assets/loading/asset_manager.h"
#include "assets/update/asset_update.h"
#include "core/files/file_helper.h"
#include "core/log/game_debug.h"
#include "core/text/bool_text.h"
#include "core/text/multi_language_manager.h"
#include "engine/engine.h"
#include "engine/game_time.h"
#include "engine/host/crash_reporter.h"
#include "engine/host/preferences.h"
#include "engine/input/input.h"
#include "net/http/http_controller.h"
#include "net/reports/log_mgr.h"
#include "net/reports/upload_data_manager.h"
#include "platform/device/platform_api.h"
#include "platform/sdk/spsdk.h"
#include "settings/game_config.h"
#include "settings/game_setting.h"
#include "settings/game_setting_helper.h"
#include "settings/game_version.h"
#include "settings/project_icon_setting.h"
#include "startup/boot/update_chain.h"
#include "startup/client_run.h"
#include "startup/texts.h"
#include "startup/views/agreement_view_controller.h"
#include "startup/views/game_loading_view_controller.h"
#include "startup/views/native_dialogue_view_controller.h"
#include "ui/texture_variants.h"

namespace skiff {
namespace {

using AssetPipeline::AssetUpdate;
using MessageBox = NativeDialogueViewController;

constexpr char kPassAgreement[] = "PassAgreement";

// The two report subscriptions are held here, so that destroying the component does not end them.
struct BootState {
  Ref<GameLoading> instance;
  bool first_run = true;
  bool booted = false;
  Subscription idfa = PlatformAPI::messages().idfa_result.Subscribe(LogMgr::SendIdfa);
  Subscription ad_data = PlatformAPI::messages().ad_data_result.Subscribe(LogMgr::SendAdData);
};

// The optional file with which a tester points a device at other servers.
struct AndriodUpdateInfo {
  void MapJson(JsonFields& fields) { fields("cndUrls", cndUrls)("testMode", testMode); }

  std::optional<std::string> cndUrls;
  int testMode = 0;
};

// Runs after `GameSetting::Setup`, since it reports under the channel found there. Without a
// reporter service the start-up simply goes on.
void StartCrashReporter() {
  CrashReporter* reporter = Service<CrashReporter>().get();
  if (!reporter) return;
  reporter->Configure(GameSetting::Current().Channel, GameVersion::ResVersion(), "", 0);
  reporter->Start(GameConfig::CrashReportAppId());
  reporter->EnableExceptionHandler();
}

// An absent or unreadable file leaves the updater alone. It has to be read before `CheckUpdate`,
// which starts to use the updater.
void LoadAndriodUpdateInfo() {
  std::string path = Host::Current().persistent_folder + "/" + GameLoading::andriodUpdateFileName;
  auto info =
      FileHelper::IsExist(path) ? FileHelper::ReadJsonFile<AndriodUpdateInfo>(path) : std::nullopt;
  if (info) AssetUpdate::Instance()->UseStartupFile(info->cndUrls);
  GameDebug::Log(fmt::format("LoadAndriodUpdateInfo :{}", BoolText(info.has_value())));
}

// The host check waits for the resolver frame by frame, so that the loading view stays alive.
Routine CheckHttpRoot() {
  // Shared with the check, which writes its result here. It starts as false, so a check that ends
  // without a result counts as a failure.
  auto resolves = std::make_shared<bool>(false);
  Routine check =
      HttpController::Instance().AwaitHostWithUrl(GameSetting::Current().HttpRoot, resolves);
  co_await check;
  GameDebug::Log(fmt::format("JudgeNet Host检测结果：{}", BoolText(*resolves)));
  // A host that does not resolve does not stop the start-up: it falls back to the original root.
  // This must come before `CheckUpdate`, whose later steps build requests from `HttpRoot`.
  if (!*resolves) GameSetting::ResetHttpRoot();
  LogMgr::SendLog(LogMgr::kLaunched);
  PlatformAPI::RequestAdData();
  LoadAndriodUpdateInfo();
  UpdateChain::CheckUpdate();
}

// Stops only a mobile device that reports no network at all; whether the host can be found is left
// to `CheckHttpRoot`. The box's button enters this function again, so the check repeats until
// there is a network or the user quits.
void JudgeNetExist() {
  if (Host::Current().IsMobile() && PlatformAPI::getNetworkType() == PlatformAPI::NET_STATE_NONE) {
    MessageBox::OpenView({.text = LocalText(Texts::kNoNetwork),
                          .okHandler = JudgeNetExist,
                          .cancelHandler = GameLoading::ExitGame,
                          .okLabel = LocalText(Texts::kReconnect),
                          .cancelLabel = LocalText(Texts::kExitGame)});
    return;
  }
  // Looked up on each attempt, because a retry arrives from the message box later, when the
  // component may be gone. The routine needs it as its owner.
  GameLoading* self = GameLoading::Instance();
  if (!self) return GameDebug::LogError("No GameLoading: the start-up stops at its network check");
  self->StartRoutine(CheckHttpRoot());
}

// The question takes the one message box, so its cancel gives that back to whatever had it.
void AskToExit() {
  std::string question = LocalText(Texts::kExitGame);
  std::optional<MessageBox::Message> replaced;
  if (MessageBox::instance()) replaced = MessageBox::instance()->message();
  // A second Escape finds the question itself in the box. Without this return, the question would
  // be kept as the replaced message, and cancelling would open it again instead of the earlier
  // one.
  if (replaced && replaced->text == question) return;

  auto stay = [replaced] {
    GameDebug::Log("Cancel ExitGame");
    if (replaced) MessageBox::OpenView(*replaced);
  };
  MessageBox::OpenView(
      {.text = question, .okHandler = GameLoading::ExitGame, .cancelHandler = stay});
}

}  // namespace

GameLoading* GameLoading::Instance() { return Slot<BootState>().instance; }
bool GameLoading::IsFirstRun() { return Slot<BootState>().first_run; }
bool GameLoading::HasBooted() { return Slot<BootState>().booted; }

// A second start-up would make a second "GameRoot" and Lua state.
void GameLoading::OnWake() {
  // When `Take` returns false it has already destroyed this object, so no member may be touched
  // afterwards. The slot goes on pointing to the first instance.
  if (ClientRun::Take(ClientRun::Place::StartUp, *this)) Slot<BootState>().instance = this;
}

void GameLoading::OnStart() {
  GameDebug::Log(fmt::format("current Time：{:.3f}", Time::SinceStartup()));
  SPSDK::OrrinInitFinish();
  Host::Current().screen.never_sleep = true;
  // Throws when the package configuration is missing or damaged. The agreement is then not
  // reached, and `booted`, set last, stays false.
  ProjectIconSetting::Setup();
  PlatformAPI::Setup();
  CheckAgreement();
  Slot<BootState>().booted = true;
}

void GameLoading::OnFrame() {
  if (Input::GetKeyDown(KeyCode::Escape)) AskToExit();
}

void GameLoading::CheckAgreement() {
  // Serves both the SDK's message and the agreement view. Either may answer after the component is
  // gone, hence the `Ref` and its test.
  auto answer = [self = Ref<GameLoading>(this)](bool agreed) {
    if (self) self->OnAgreementCallBack(agreed);
  };
  // Subscribed before the SDK is asked, so that an immediate reply is not lost.
  sdk_agreement_ = PlatformAPI::messages().agreement_result.Subscribe(answer);

  // These channels show an agreement of their own.
  std::string channel = GameSettingHelper::GetChannel();
  if (channel == "i_duro" || channel == "i_lumagrove") return SPSDK::CheckAgreement();

  if (GameSetting::IsQ4MS()) Preferences::SetInt(kPassAgreement, 1);
  bool passed = Preferences::GetInt(kPassAgreement) == 1;
  GameDebug::Log(fmt::format("pass:{}", BoolText(passed)));
  // Records the state before this run's answer. On a first launch the preference is not 1, so
  // `first_run` stays true even after the user agrees; the next launch reads 1 and makes it false.
  Slot<BootState>().first_run = !passed;
  if (passed) {
    InitGameUpdateSetting();
  } else {
    AgreementViewController::OpenView(answer);
  }
}

// The answer is stored as 1 or 0 before acting on it, so a refusal quits and the question returns
// at the next launch.
void GameLoading::OnAgreementCallBack(bool agreed) {
  Preferences::SetInt(kPassAgreement, agreed);
  agreed ? InitGameUpdateSetting() : ExitGame();
}

void GameLoading::InitGameUpdateSetting() {
  // An SDK may report its agreement more than once; a second boot would run beside the first.
  if (std::exchange(services_started_, true)) return;
  // The settings come first, since the next line already reads them. The updater likewise has to
  // exist before its log handlers are set.
  GameSetting::Setup();
  GameDebug::Init(GameSetting::Current().ShowUpdateLog);
  HttpController::Instance().Setup();
  UploadDataManager::CreateInstance();
  AssetPipeline::AssetManager::CreateInstance();
  EnableTextureVariants();
  AssetUpdate::CreateInstance();
  AssetUpdate::Instance()->SetLogHanlder(ShowTips, ShowError);
  StartRoutine(OpenLoadingView());
}

Routine GameLoading::OpenLoadingView() {
  GameLoadingViewController::OpenView("").ShowLoadingBg();
  ShowTips(LocalText(Texts::kStarting));
  co_await NextFrame();  // so that the picture is up before anything blocks
  StartCrashReporter();
  // A plain function rather than part of this routine, so that a retry can enter it again without
  // reopening the view.
  JudgeNetExist();
}

void GameLoading::ShowTips(const std::string& tips) { GameLoadingViewController::ShowTips(tips); }

void GameLoading::ShowError(const std::string& message) {
  message.empty() ? ExitGame() : MessageBox::OpenView({.text = message, .okHandler = ExitGame});
}

void GameLoading::ExitGame() { Engine::Current()->Quit(); }

void GameLoading::RestartGame() {
  if (Host::Current().platform != RuntimePlatform::Android) return PlatformAPI::RestartGame();
  MessageBox::OpenView(
      {.text = LocalText(Texts::kRestartAfterUpdate), .okHandler = PlatformAPI::RestartGame});
}

void GameLoading::GmUpdateCDNRes() {
  AssetUpdate* updater = AssetUpdate::Instance();
  if (!updater) throw std::logic_error("There is no updater to update with");
  // Comes first for two reasons: it throws before the updater is touched, and it puts the GM root
  // into the list that `PlatformResPathList` reads below. The flag it sets makes the chain end in
  // a restart instead of loading the game again.
  GameSetting::SetGmUpdateModel();
  updater->ClearScriptPatchVersion();
  updater->Setup(GameSetting::PlatformResPathList());
  UpdateChain::StartUpdateAsset();
}

// Enters the chain at the resource patch, past the version record and the framework check.
void GameLoading::UpdateDll() { UpdateChain::UpdateGameRes(); }

void GameLoading::DestroyGameLoader() {
  object().SetActive(false);
  Destroy(&object());
}

}  // namespace skiff
