// Boots a small package that the test can add files to, against a real server.
#pragma once

#include "engine/base/files.h"
#include "engine/host/preferences.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "pack/pack.h"
#include "servers/http_server.h"
#include "startup/boot/game_loading.h"
#include "startup/host/lua_main.h"
#include "startup/views/native_dialogue_view_controller.h"
#include "support/engine_test.h"
#include "support/paths.h"
#include "toolkit/ui_tools.h"

namespace skiff {

// Tests write scripts, settings and updates first and then call Boot, which packs `source` as it
// is at that moment; files written to the folder later do not reach the running package. Replies
// of the server can still be changed while the client runs.
class BootFixture : public EngineTest {
 protected:
  static constexpr char kStaticConfig[] = "/game/android/servers/staticVersion.txt";
  static constexpr char kServerList[] = "/gssoc/gameserver/list.json";
  static constexpr char kVersionRecord[] = "/game/android/staticRes/versionConfig.json";
  static constexpr char kClientLog[] = "/spreadc/clientlog/info.json";

  BootFixture() {
    source.Write("package/Textures/PackageConfig.bytes",
                 R"({"PackageVersion": 1, "user_url": "user", "privacy_url": "privacy"})");
    source.Write("assets/UI/GameRoot.prefab", ReadSample("assets/UI/GameRoot.prefab"));
    source.Write("package/Textures/loginBG", ReadSample("package/Textures/logo"));
    source.Write("package/Textures/logo", ReadSample("package/Textures/logo"));
    source.Write("scripts/main.lua", "return {start = function() print('started 1') end}");
    // Mode 3 and an accepted agreement take a plain boot straight to the script; tests of updates
    // or of the agreement undo these.
    SetUpdateMode(3);
    Preferences::SetInt("PassAgreement", 1);

    server.ServeFolder(cdn.path());
    server.On(kStaticConfig, {.body = StaticConfigText()});
    server.On(kServerList, {.body = "[]"});
    server.On(kClientLog, {});
  }
  // The client quits here while the folders and the server, destroyed after this body, still
  // exist.
  ~BootFixture() override { Quit(); }

  static Bytes ReadSample(const std::string& name) {
    return ReadFile(SourcePath("sample/game/" + name));
  }

  std::string StaticConfigText() const {
    // The SDK addresses are present though empty, and the root and the CDN both lead to the test's
    // own server.
    return R"({"urlMaps": {"sdkUrl": "", "isdkUrl": "", "globalUrl": ")" + server.Url() +
           R"(", "masterCdnUrl": ")" + server.Url() + R"("}})";
  }

  // `host` puts another name in front of the same server, so that a test can decide through the
  // resolver whether the root is found.
  void SetUpdateMode(int mode, const std::string& host = "127.0.0.1") {
    source.Write(
        "package/GameSettingDataInAsset.txt",
        R"({"channel": "corvane", "resdir": "game", "platformType": 1, "showUpdateLog": true,)"
        R"( "httpRoot": ")" +
            server.Url("", host) + R"(", "updateMode": )" + std::to_string(mode) + "}");
  }

  // Puts version 1 on the CDN, and then a version 2 with these settings.
  void PublishUpdate(const std::string& settings = R"({"version": 2})") {
    TempFolder update;
    update.Write("pack.json", settings);
    update.Write("scripts/main.lua", "return {start = function() print('started 2') end}");
    update.Write("assets/Config/News.txt", "news");
    Pack::Publish({source.path()}, cdn / "game/android/staticRes");
    // The later folder wins: this version has the main.lua that prints 'started 2', and the rest
    // of the source as before.
    Pack::Publish({source.path(), update.path()}, cdn / "game/android/staticRes");
  }

  void Boot() {
    Pack::MakePackage({source.path()}, {SourcePath("resources"), BuildPath("resources")},
                      package.path());
    Scenes::Load("Loading", RequireTemplate(GameLoading::kFirstScene), Scenes::Mode::Replace);
    Step();
  }

  // Boots with `main` as the script of that name, up to the frame before its `start`.
  [[nodiscard]] bool BootScript(const std::string& main) {
    source.Write("scripts/main.lua", main);
    Boot();
    return Until([] { return LuaMain::Instance() != nullptr; });
  }

  // Time passes, for the retries' sake, but too slowly for a busy machine to time a request out.
  [[nodiscard]] bool Until(const std::function<bool()>& done) { return StepUntil(done, 0.0002); }
  [[nodiscard]] bool UntilLogged(const std::string& text) {
    return Until([&] { return Logged(text); });
  }

  // Waits for the button to show, and clicks it with the mouse.
  [[nodiscard]] bool Press(const std::string& path) {
    if (!Until([&] { return UITools::FindClickPoint(path).has_value(); })) return false;
    Step();
    // Looked up afresh, as the button may have moved in the frame since it showed.
    Input::Inject::Click(*UITools::FindClickPoint(path));
    Step(3);
    return true;
  }

  static std::string Message() {
    auto* box = NativeDialogueViewController::instance();
    return box ? box->message().text : "";
  }
  std::string AwaitMessage() {
    // A box that is already open answers at once. When the wait runs out, "(none)" makes the
    // comparison fail with a readable text.
    return Until([] { return !Message().empty(); }) ? Message() : "(none)";
  }

  TempFolder source;
  TempFolder cdn;
  // Declared last and so destroyed first, before the folder that it serves.
  HttpServer server;
};

}  // namespace skiff
