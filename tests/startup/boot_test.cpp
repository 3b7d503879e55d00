/*
 * Takes the client from its loading scene to the first script, with a real HTTP server, and checks
 * dialogs, log lines, requests and phone calls on the way. A test first sets preferences,
 * settings, replies and the resolver, then calls Boot and moves the frames on with Until and
 * Press. "started 1" in the log means that the packaged script ran, "started 2" the one from the
 * published update. The log, the preferences and the recorded requests outlast Relaunch, so later
 * launches in a test count on top of the earlier ones.
 */
#include <fmt/format.h>

#include <filesystem>
#include <set>
#include <thread>

#include "core/build_settings.h"
#include "core/codecs/zip_lib_utils.h"
#include "core/text/multi_language_manager.h"
#include "engine/base/text.h"
#include "engine/game_time.h"
#include "engine/host/web_view.h"
#include "engine/render/camera.h"
#include "net/reports/log_mgr.h"
#include "platform/android_phone.h"
#include "servers/blocking_resolver.h"
#include "servers/fixed_resolver.h"
#include "servers/slow_resolver.h"
#include "startup/boot_fixture.h"
#include "startup/texts.h"
#include "startup/views/agreement_view_controller.h"
#include "startup/views/game_loading_view_controller.h"

namespace skiff {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr int kPlentyOfKilobytes = 4'000'000;

class BootTest : public BootFixture {
 protected:
  static AndroidPhone& BecomePhone(std::map<std::string, JavaValue> answers = {}) {
    // `insert` leaves keys that are already there, so an answer given by the test wins over these
    // defaults.
    answers.insert({{"getNetworkType", "WIFI"},
                    {"getFreeMemory", kPlentyOfKilobytes},
                    {"getExternalStorageAvailable", kPlentyOfKilobytes}});
    return BecomeAndroid(answers);
  }

  // Reads the number behind "eventId": in each record, skipping the 10 characters of the key with
  // its quotes and colon; a record must have that key. A multiset, because an event can be
  // reported twice and the order of arrival is left open.
  std::multiset<int> ReportedEvents() {
    std::multiset<int> ids;
    for (ServedRequest& request : server.requests(kClientLog)) {
      const std::string& record = request.fields["message"];
      ids.insert(std::stoi(record.substr(record.find("\"eventId\":") + 10)));
    }
    return ids;
  }
};

TEST_F(BootTest, TheAgreementIsAskedUntilItIsAccepted) {
  Preferences::DeleteKey("PassAgreement");
  Boot();
  ASSERT_TRUE(Press("NotAgreeButton"));
  EXPECT_EQ(Message(), LocalText(Texts::kConfirmRefusal));
  // OK in this box goes back to the agreement; Cancel is the one that quits.
  ASSERT_TRUE(Press("simple_OKButton"));
  ASSERT_TRUE(Press("Content/CloseBtn"));
  EXPECT_FALSE(engine().quit_requested());
  ASSERT_TRUE(Press("simple_CancelButton"));
  EXPECT_TRUE(engine().quit_requested());

  Relaunch();
  AndroidPhone& phone = BecomePhone();
  Boot();
  ASSERT_TRUE(Press("Content/AgreeButton"));
  ASSERT_TRUE(UntilLogged("started 1"));
  EXPECT_THAT(phone.calls, Contains("AfterInit(true)"));

  Relaunch();
  Boot();
  ASSERT_TRUE(Until([&] { return CountLogged("started 1") == 2; }));
  EXPECT_FALSE(GameLoading::IsFirstRun());
  EXPECT_EQ(server.Count("/game"), 0);
}

// Without a screen, each dialog is answered by the paths that it names.
TEST_F(BootTest, EachDialogNamesTheButtonsThatAnswerIt) {
  std::vector<std::string> shown;
  std::vector<std::string> buttons;
  Subscription listening = DialogShown().Subscribe(
      [&](const std::string& dialog, const std::string&, const std::vector<std::string>& paths) {
        shown.push_back(fmt::format("{}: {}", dialog, fmt::join(paths, ", ")));
        buttons = paths;
      });
  Preferences::DeleteKey("PassAgreement");
  SetUpdateMode(2);
  PublishUpdate();
  Boot();
  ASSERT_TRUE(Until([&] { return !shown.empty(); }));
  // Kept apart, as `buttons` is overwritten when the box opens over the agreement.
  std::vector<std::string> agreement = buttons;
  ASSERT_EQ(agreement.size(), 3u);
  // Refuse, go back with the box's OK, and then accept with the path from the first dialog: the
  // agreement is not announced again.
  ASSERT_TRUE(Press(agreement[1]));
  ASSERT_TRUE(Press(buttons.at(0)));
  ASSERT_TRUE(Press(agreement[2]));
  ASSERT_TRUE(Until([&] { return shown.size() == 3; }));
  ASSERT_TRUE(Press(buttons.at(0)));
  ASSERT_TRUE(UntilLogged("started 2"));
  EXPECT_THAT(shown, ElementsAre("Agreement: CloseBtn, NotAgreeButton, AgreeButton",
                                 "Message box: simple_OKButton, simple_CancelButton",
                                 "Update prompt: UpdateRes/OkBtn"));

  // A namesake of the game's lengthens the path to the box's button, and leaves the other alone.
  SceneObject::New("simple_CancelButton")
      .transform()
      .SetParent(&SceneObject::Find("GameRoot")->transform());
  Input::Inject::KeyPress(KeyCode::Escape);
  Step(2);
  EXPECT_EQ(shown.back(), "Message box: simple_OKButton, SimpleWin/simple_CancelButton");
  ASSERT_TRUE(Press(buttons.at(1)));
  EXPECT_TRUE(Logged("Cancel ExitGame"));
}

// Counts the pages that the host is asked to load.
struct RecordingWebViews : WebViewHost {
  struct Page : NativeWebView {
    explicit Page(std::vector<std::string>& loads) : loads(loads) {}
    void SetLayout(const WebViewLayout&) override {}
    void Load(const std::string& url) override { loads.push_back(url); }
    void Show(const WebViewTransition&) override {}
    void Hide() override {}
    // Points into the host, so the record goes on when a page is closed, and a page must not
    // outlive its host.
    std::vector<std::string>& loads;
  };
  std::unique_ptr<NativeWebView> Open() override { return std::make_unique<Page>(loads); }

  std::vector<std::string> loads;
};

TEST_F(BootTest, EachLinkOfTheAgreementOpensItsPageOnce) {
  auto& web_views = static_cast<RecordingWebViews&>(
      *(Service<WebViewHost>() = std::make_unique<RecordingWebViews>()));
  Preferences::DeleteKey("PassAgreement");
  Boot();
  Step();
  UILabel& label = *AgreementViewController::instance()->view().ContentLabel;
  std::map<std::string, Vector2> links;
  // Finds a point on each link by asking the label on a grid of 8 units, from its top left corner
  // downwards, where y is negative. A later hit replaces an earlier one, so each id ends up with
  // the last point found on it.
  for (float y = 0; y > float(-label.height()); y -= 8) {
    for (float x = 0; x < float(label.width()); x += 8) {
      Vector3 world = label.transform().TransformPoint({x, y, 0});
      if (auto id = label.GetUrlAtPosition(world)) {
        links[*id] = label.anchor_camera()->WorldToScreenPoint(world);
      }
    }
  }

  // A press and its release both ask for the link: the second must not load it again.
  for (auto [id, url] : {std::pair("1", "user"), {"2", "privacy"}, {"2", "privacy"}}) {
    // The list is emptied for the round, so the second visit to "privacy" shows that a closed page
    // can be opened again.
    web_views.loads.clear();
    Input::Inject::Click(links.at(id));
    Step(3);
    EXPECT_THAT(web_views.loads, ElementsAre(url)) << "link " << id;
    std::vector<WebView*> pages = FindComponents<WebView>();
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_NEAR(pages[0]->frame().width, 1072, 1);
    ASSERT_TRUE(Press("WinCloseBtn"));
  }
}

TEST_F(BootTest, AScriptCannotStartTheClientASecondTime) {
  source.Write("scripts/testmain.lua", "print('testmain ran') return {}");
  // While the host runs, `start` adds a second start-up, two more LuaMains and a TestLuaMain,
  // counts those that are still there, and destroys whatever stayed. `update` adds one "u" per
  // frame; the loading screen goes at the second, and the fourth adds another GameLoading, which
  // then meets only the LuaMain.
  ASSERT_TRUE(BootScript(R"lua(
    print("main ran")
    story, keys = "", 0
    HotkeyHandler.Instance:AddHotKey(KeyCode.H)
    HotkeyHandler.Instance:SetKeyDownCallback(function() keys = keys + 1 end)
    return {
      start = function()
        -- Should a second host run after all, it adds nothing, so that the test ends soon.
        if SceneObject.Find("started") then return end
        SceneObject.New("started")
        local root = SceneObject.Find("GameRoot")
        local added = {
          SceneObject.New("again"):AddComponent("GameLoading"),
          root:AddComponent("LuaMain"),
          SceneObject.New("twin"):AddComponent(LuaMain),
          SceneObject.New("test"):AddComponent("TestLuaMain"),
        }
        local stayed = #root:GetComponents(LuaMain) - 1
        for _, component in pairs(added) do
          if Utils.IsObjectExist(component) then stayed = stayed + 1 end
        end
        -- Going, a second one takes nothing of the running host's with it.
        local hosts = root:GetComponents(LuaMain)
        for i = 2, #hosts do Object.DestroyNow(hosts[i]) end
        for _, name in ipairs {"again", "twin", "test"} do Object.DestroyNow(SceneObject.Find(name)) end
        assert(stayed == 0, stayed .. " stayed")
      end,
      update = function()
        story = story .. "u"
        -- Once start-up has handed over to the scripts, the client still runs.
        if #story == 2 then Utils.HideGameLoading() end
        if #story == 4 then SceneObject.New("later"):AddComponent("GameLoading") end
      end,
    }
  )lua"));
  LuaMain* host = LuaMain::Instance();
  // With the frame after the key press this makes six updates, hence the six "u" at the end and
  // one count of the key.
  Step(5);
  Input::Inject::KeyPress(KeyCode::H);
  Step();

  EXPECT_EQ(CountLogged("GameLoading.Instance already exist, on "), 1);
  EXPECT_TRUE(Logged("the GameLoading added to again removes itself"));
  EXPECT_EQ(CountLogged("LuaMain.Instance already exist, on GameRoot: the LuaMain added to "), 2);
  EXPECT_TRUE(Logged("the TestLuaMain added to test removes itself"));
  // By now the first GameLoading has gone, so this refusal names the LuaMain on GameRoot instead.
  EXPECT_TRUE(
      Logged("LuaMain.Instance already exist, on GameRoot: the GameLoading added to later"));
  EXPECT_TRUE(TakeError("already exist, on "));
  EXPECT_EQ(GameLoading::Instance(), nullptr);
  EXPECT_EQ(LuaMain::Instance(), host);
  EXPECT_EQ(FindComponents<GameLoading>().size(), 0u);
  EXPECT_EQ(FindComponents<LuaHost>().size(), 1u);
  EXPECT_EQ(CountLogged("current Time"), 1);
  EXPECT_EQ(CountLogged("main ran"), 1);
  EXPECT_EQ(CountLogged("testmain ran"), 0);
  // The host that runs keeps its frame calls and its hot keys.
  EXPECT_EQ(host->luaState()->Run("return story .. keys").text(), "uuuuuu1");

  // The next launch starts as ever.
  Relaunch();
  ASSERT_TRUE(BootScript("return {start = function() print('started again') end}"));
  ASSERT_TRUE(UntilLogged("started again"));
  EXPECT_EQ(FindComponents<LuaMain>().size(), 1u);
}

// What the first run made outlives it: a second would find its services and its "GameRoot".
TEST_F(BootTest, OnceTheClientHasGoneNothingStartsItAgain) {
  // The components sleep on inactive objects until the test activates them, after `update` has
  // removed the loading screen and GameRoot in its second frame.
  ASSERT_TRUE(BootScript(R"lua(
    print("main ran")
    local frames = 0
    return {
      start = function()
        for _, kind in ipairs {"LuaMain", "TestLuaMain", "GameLoading"} do
          local sleeper = SceneObject.New("late " .. kind)
          sleeper:SetActive(false)
          sleeper:AddComponent(kind)
        end
      end,
      update = function()
        frames = frames + 1
        if frames == 2 then
          Utils.HideGameLoading()
          Object.Destroy(SceneObject.Find("GameRoot"))
        end
      end,
    }
  )lua"));
  ASSERT_TRUE(Until([] { return !SceneObject::Find("GameRoot"); }));
  ASSERT_EQ(FindComponents<GameLoading>().size(), 0u);

  std::map<std::string, SceneObject*> sleepers;
  for (SceneObject* root : Scenes::Roots()) sleepers[root->name()] = root;
  for (const char* kind : {"LuaMain", "TestLuaMain", "GameLoading"}) {
    // Waking is when the component checks for an earlier client, and the message still names
    // GameRoot although that object is gone.
    sleepers.at(std::string("late ") + kind)->SetActive(true);
    EXPECT_TRUE(Logged(fmt::format(
        "LuaMain.Instance already exist, on GameRoot: the {0} added to late {0} removes itself",
        kind)));
  }
  Step(5);
  EXPECT_TRUE(TakeError("already exist, on GameRoot"));
  EXPECT_EQ(CountLogged("main ran"), 1);
  EXPECT_EQ(CountLogged("current Time"), 1);
  EXPECT_EQ(FindComponents<LuaHost>().size(), 0u);
  EXPECT_EQ(FindComponents<GameLoading>().size(), 0u);
  EXPECT_EQ(SceneObject::Find("GameRoot"), nullptr);
  EXPECT_EQ(LuaMain::Instance(), nullptr);

  // A start-up that went before it handed over still holds its place, in this launch only.
  Relaunch();
  // The missing consent holds the start-up at the agreement, before there is a LuaMain, so that it
  // can be destroyed part-way.
  Preferences::DeleteKey("PassAgreement");
  Boot();
  ASSERT_TRUE(Until([] { return AgreementViewController::instance() != nullptr; }));
  DestroyNow(SceneObject::Find("GameLoading"));
  SceneObject::New("again").AddComponent<GameLoading>();
  EXPECT_TRUE(TakeError(
      "GameLoading.Instance already exist, on GameLoading: the GameLoading added to again"));
  Step(5);
  // One from the first launch and one from this; the refused GameLoading adds none.
  EXPECT_EQ(CountLogged("current Time"), 2);
  EXPECT_EQ(FindComponents<GameLoading>().size(), 0u);
}

TEST_F(BootTest, APartnerChannelAsksItsOwnAgreement) {
  AndroidPhone& phone = BecomePhone({{"GetChannelId", "i_duro"}});
  Boot();
  Step(5);
  // The whole list of calls so far: although consent is already stored, this channel's SDK is
  // asked all the same, and the start-up goes no further until it answers.
  EXPECT_THAT(phone.calls, ElementsAre("OrrinInitFinish()", "GetChannelId()", "CheckAgreement()"));
  phone.Send("OnAgreementResult", "true");
  phone.Send("OnAgreementResult", "true");
  EXPECT_TRUE(UntilLogged("started 1"));
}

TEST_F(BootTest, AnUpdateRunsEveryStepAndReportsIt) {
  SetUpdateMode(2);
  PublishUpdate();
  Boot();
  ASSERT_TRUE(Press("UpdateRes/OkBtn"));
  ASSERT_TRUE(UntilLogged("started 2"));

  // One launch with an update, in which 1003 is reported twice. The reports may arrive after the
  // script has started and in another order, so the test waits for their number and compares them
  // as a multiset.
  const std::multiset<int> kEvents = {1000, 1001, 1003, 1003, 1004, 1005,
                                      1006, 1007, 1008, 1009, 1010, 1011};
  ASSERT_TRUE(Until([&] { return ReportedEvents().size() >= kEvents.size(); }));
  EXPECT_EQ(ReportedEvents(), kEvents);
  EXPECT_EQ(server.requests(kServerList).at(0).fields.at("packageVersion"), "1");
  EXPECT_EQ(Preferences::GetString("OriHttpRoot"), server.Url());
}

// The frames go on while the resolver takes its time, and a root that it does not name within the
// gateway's connect wait is taken for one that does not resolve.
TEST_F(BootTest, TheHostCheckWaitsForTheResolverWithoutHoldingTheFrames) {
  auto gate = BlockingResolver::Install();
  SetUpdateMode(3, "cdn.test");
  Boot();
  ASSERT_TRUE(Until([&] { return gate->Count(gate->asked) == 1; }));
  Step(10);
  EXPECT_FALSE(Logged("JudgeNet Host检测结果"));

  // What comes after the check looks the name up too, and would join the lookup under way.
  std::jthread opener([&](std::stop_token stop) {
    // If an assertion ends the test early, the jthread's destructor asks for the stop and joins:
    // the loop ends and the gate still opens.
    while (!stop.stop_requested() && !Logged("JudgeNet Host检测结果")) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    gate->Open();
  });
  // Uses up the 5 seconds of the wait at once, with the lookup still held.
  clock->Advance(5);
  ASSERT_TRUE(UntilLogged("JudgeNet Host检测结果：False"));
  EXPECT_TRUE(Logged("maybe net invalid：Could not resolve host cdn.test: no answer in 5 seconds"));
  EXPECT_TRUE(UntilLogged("started 1"));

  // The service drops the resolver and the client quits first, so that nothing asks again while
  // the gate waits for the last lookup to end.
  Service<Resolver>().reset();
  Quit();
  EXPECT_TRUE(gate->OpenAndWaitForTheLast());
}

// From launch to the first script, no frame waits for a name: the resolver that answers in 3 s is
// never given up on, the one that never answers never has to, and the requests that find no name
// go their way through HTTP DNS.
TEST_F(BootTest, NoFrameWaitsForTheResolver) {
  server.On("/d", {.body = "127.0.0.1"});
  SetUpdateMode(1, "cdn.test");
  auto boot = [&](const std::string& checked) {
    // Earlier launches have left their lines in the log, so this one is judged by what it adds.
    int started = CountLogged("started 1");
    int checks = CountLogged("JudgeNet Host检测结果：" + checked);
    BuildSettings::Current().http_dns_host = server.authority();
    Boot();
    // A step of a hundredth of a second waits out the lookups, but no request's time-out.
    return StepUntil([&] { return CountLogged("started 1") > started; }, 0.01) &&
           StepUntil([&] { return server.Count(kClientLog) == 5; }, 0.01) &&
           CountLogged("JudgeNet Host检测结果：" + checked) == checks + 1;
  };

  // 3 seconds is within the 5 that the check waits, so the name is found and HTTP DNS has nothing
  // to do.
  auto slow = SlowResolver::Install(clock, 3);
  ASSERT_TRUE(boot("True"));
  EXPECT_EQ(slow->given_up, 0);
  EXPECT_EQ(server.Count("/d"), 0);

  Relaunch();
  // The wait in `boot` is for exactly 5 client log requests, so those of the launch before must
  // go.
  server.ClearRequests();
  // Holds its lookups for the whole launch: the check ends as False by its own time limit, and the
  // later requests ask HTTP DNS.
  auto gate = BlockingResolver::Install();
  ASSERT_TRUE(boot("False"));
  EXPECT_EQ(gate->Count(gate->answered), 0);
  EXPECT_GE(server.Count("/d"), 1);
  Service<Resolver>().reset();
  Quit();
  EXPECT_TRUE(gate->OpenAndWaitForTheLast());

  Relaunch();
  server.ClearRequests();
  // Knows no name and says so, so here HTTP DNS is needed because of a failed lookup and not of a
  // missing answer.
  FixedResolver::Install();
  ASSERT_TRUE(boot("False"));
  EXPECT_GE(server.Count("/d"), 1);
}

TEST_F(BootTest, TheHostCheckGoesOnAsSoonAsTheResolverAnswers) {
  FixedResolver::Install({{"cdn.test", {"127.0.0.1"}}});
  SetUpdateMode(3, "cdn.test");
  Boot();
  ASSERT_TRUE(UntilLogged("JudgeNet Host检测结果：True"));
  // Far less than the 5 seconds of the wait, so the answer itself must have moved the check on.
  EXPECT_LT(Time::SinceStartup(), 1);
  EXPECT_TRUE(UntilLogged("started 1"));
}

// The player may read the agreement for longer than the wait: the check after it has a whole one.
TEST_F(BootTest, TheHostCheckAfterALongAgreementWaitsForTheResolver) {
  auto gate = BlockingResolver::Install();
  Preferences::DeleteKey("PassAgreement");
  SetUpdateMode(3, "cdn.test");
  Boot();
  ASSERT_TRUE(Until([] { return AgreementViewController::instance() != nullptr; }));
  // Twelve times the wait of 5 seconds. Had it begun at launch, the check would be over before its
  // lookup was asked.
  clock->Advance(60);
  ASSERT_TRUE(Press("Content/AgreeButton"));
  ASSERT_TRUE(Until([&] { return gate->Count(gate->asked) == 1; }));
  Step(10);
  EXPECT_FALSE(Logged("JudgeNet Host检测结果"));

  gate->Open();
  ASSERT_TRUE(UntilLogged("JudgeNet Host检测结果：True"));
  EXPECT_TRUE(UntilLogged("started 1"));

  Service<Resolver>().reset();
  Quit();
  EXPECT_TRUE(gate->OpenAndWaitForTheLast());
}

// A root that the package's mapping names but that does not resolve gives way to the original one
// before the launch is reported.
TEST_F(BootTest, AMappedRootThatDoesNotResolveGivesWayToTheOriginal) {
  FixedResolver::Install();
  // The mapping sends the server's address to the name mapped.test, which the empty resolver does
  // not know. The doubled braces are fmt's way to write single ones.
  std::string mapping = fmt::format(R"({{"domains": [{{"srcUrl": "{}", "toUrl": "{}"}}]}})",
                                    server.Url(), server.Url("", "mapped.test"));
  source.Write("package/Textures/ServerConfig.bytes.zp", ZipLibUtils::Compress(mapping));
  Boot();
  ASSERT_TRUE(UntilLogged("JudgeNet Host检测结果：False"));
  EXPECT_TRUE(UntilLogged("started 1"));
  EXPECT_TRUE(Until([&] { return ReportedEvents().contains(LogMgr::kLaunched); }));
}

TEST_F(BootTest, AReviewServerGetsThePackageAsItIs) {
  SetUpdateMode(2);
  PublishUpdate();
  // The fixture answers with an empty list. One server in it is enough to make the start-up run
  // the package as it is, although mode 2 and a published update are in place.
  server.On(kServerList, {.body = R"([{"serverId": 7, "serverName": "review"}])"});
  Boot();
  ASSERT_TRUE(UntilLogged("started 1"));
  EXPECT_TRUE(Logged("PackageCheck shenhe server = [review-7]"));
  EXPECT_EQ(Preferences::GetInt("PackageServerType"), 1);
  EXPECT_EQ(server.Count(kVersionRecord), 0);
}

TEST_F(BootTest, EachFailureOffersToTryItsStepAgain) {
  SetUpdateMode(1);
  // The reply handler reads this while the test changes it, hence the atomic.
  std::atomic<bool> configured = false;
  server.Handle(kStaticConfig, [&](const ServedRequest&) {
    return Reply{.body = configured ? StaticConfigText() : R"({"urlMaps": {}})"};
  });
  server.On(kServerList, {.body = R"({"error": "busy"})"});
  AllowErrors("");
  // Two troubles are set from the beginning; the memory warning comes only when network, static
  // configuration and server list have been passed.
  AndroidPhone& phone = BecomePhone({{"getNetworkType", "NONE"}, {"getFreeMemory", 358'399}});
  Boot();

  EXPECT_EQ(AwaitMessage(), LocalText(Texts::kNoNetwork));
  // The cause is removed before the click, here and below, because OK runs the failed step again.
  phone.answers["getNetworkType"] = "3G";
  ASSERT_TRUE(Press("simple_OKButton"));

  EXPECT_EQ(AwaitMessage(), "StaticConfig error");
  configured = true;
  ASSERT_TRUE(Press("simple_OKButton"));

  EXPECT_THAT(AwaitMessage(), HasSubstr("连接服务器失败"));
  server.On(kServerList, {.body = "[]"});
  ASSERT_TRUE(Press("simple_OKButton"));

  EXPECT_EQ(AwaitMessage(), LocalText(Texts::kLowMemory));
  // Low memory is a warning: Cancel goes on to the script without any change on the phone.
  ASSERT_TRUE(Press("simple_CancelButton"));
  EXPECT_TRUE(UntilLogged("started 1"));
  // The handler refers to the local `configured`. The fixture's own Quit comes after the locals
  // have gone, so the client is stopped here to send no request by then.
  Quit();
}

TEST_F(BootTest, ARetryAfterTheStartUpHasGoneSaysThatItStops) {
  AndroidPhone& phone = BecomePhone({{"getNetworkType", "NONE"}});
  Boot();
  EXPECT_EQ(AwaitMessage(), LocalText(Texts::kNoNetwork));
  // What the retry button does, once the start-up has gone.
  auto retry = NativeDialogueViewController::instance()->message().okHandler;
  GameLoading::Instance()->DestroyGameLoader();
  Step();
  // The network is back, so what stops the retry is the missing GameLoading and not the check
  // itself.
  phone.answers["getNetworkType"] = "3G";
  retry();
  Step();
  EXPECT_TRUE(TakeError("No GameLoading: the start-up stops at its network check"));
  EXPECT_FALSE(Logged("CheckHostWithUrl"));
}

TEST_F(BootTest, ANewerFrameworkKeepsItsPromptOnScreen) {
  SetUpdateMode(2);
  PublishUpdate(R"({"version": 2, "versionConfig": {"frameworkVer": 19, "helpUrl": "store"}})");
  std::vector<std::string> opened;
  Host::Current().open_url = [&](const std::string& url) { opened.push_back(url); };
  Boot();
  ASSERT_TRUE(Press("UpdateTip/OkBtn"));
  // The same button can be pressed again because the prompt stays; the link opens once per press.
  ASSERT_TRUE(Press("UpdateTip/OkBtn"));
  EXPECT_THAT(opened, ElementsAre("store", "store"));
  EXPECT_FALSE(LuaMain::Instance());
}

TEST_F(BootTest, AForcedUpdateWithoutALinkOnlySaysSo) {
  SetUpdateMode(2);
  PublishUpdate(R"({"version": 2, "versionConfig": {"frameworkVer": 19, "forceUpdate": true}})");
  Host::Current().open_url = [](const std::string& url) { ADD_FAILURE() << "opened " << url; };
  Boot();
  ASSERT_TRUE(Press("UpdateAll/OkBtn"));
  EXPECT_TRUE(Press("UpdateAll/OkBtn"));
}

TEST_F(BootTest, TheStartUpFileStandsInForTheStaticConfiguration) {
  SetUpdateMode(1);
  // The static configuration goes in as a JSON string inside JSON, so its quotes are escaped; it
  // contains no backslashes that would need the same.
  data.Write("andriodUpdateInfo.json",
             R"({"cndUrls": ")" + ReplaceAll(StaticConfigText(), "\"", "\\\"") + R"("})");
  Boot();
  ASSERT_TRUE(UntilLogged("started 1"));
  EXPECT_TRUE(Logged("LoadAndriodUpdateInfo :True"));
  EXPECT_EQ(server.Count(kStaticConfig), 0);
}

TEST_F(BootTest, TheLoadingViewShowsOnePanelAtATime) {
  Preferences::DeleteKey("PassAgreement");  // which holds the boot, and so leaves the view to us
  BecomePhone();
  Boot();
  GameLoadingViewController& loading = GameLoadingViewController::OpenView("first");
  // Opening again returns the view that is there with its first label, so `loading` and `view`
  // deal with the same panels.
  const GameLoadingView& view = GameLoadingViewController::OpenView("second").view();
  EXPECT_EQ(view.VersionLabel_UILabel->text(), "first");

  GameLoading::ShowTips("tip");
  loading.ShowUpdateInfo(nullptr, "3 MB");
  EXPECT_EQ(view.UpdateRes_TotleSize->text(), "需要更新 3 MB游戏内容");
  EXPECT_TRUE(view.UpdateRes_OkBtn->active());
  EXPECT_FALSE(view.tipsLbl->active() || view.UpdateRes_CloseBtn->active());

  loading.ShowUpdateSlider(nullptr, 40, "2/5 MB");
  EXPECT_FALSE(view.UpdateInfoObj->active());
  EXPECT_FLOAT_EQ(view.UpdateSlider_Slider->value(), 0.4f);
  EXPECT_EQ(view.UpdateSlider_NetType->text(), "正在使用WIFI网络");
  // A negative progress counts as finished: both labels read 100%.
  loading.ShowUpdateSlider(nullptr, -1, "2/5 MB");
  EXPECT_EQ(view.UpdateSlider_UpdatePro->text() + view.UpdateSlider_Proportion->text(), "100%100%");
}

TEST_F(BootTest, AShortCaptionIsSpreadOverItsButton) {
  Boot();
  // Two characters are spread by 12, three by 6 and four by 1, so that short captions fill more of
  // the button.
  for (auto [caption, spacing] : {std::pair("确定", 12), {"再试试", 6}, {"重新连接", 1}}) {
    NativeDialogueViewController::OpenView({.okLabel = caption});
    auto* label = SceneObject::Find("simple_OKLabel")->GetComponent<UILabel>();
    EXPECT_EQ(label->style().spacingX, spacing) << caption;
  }
}

TEST_F(BootTest, CancellingTheBackKeyBringsTheMessageBack) {
  Boot();
  GameLoading::ShowError("broken");
  Transform& ok = SceneObject::Find("simple_OKButton")->transform();
  // Alone in the box, OK sits in the middle; the question with two buttons below moves it aside.
  EXPECT_EQ(ok.local_position(), Vector3(0, -158, 0));
  // Pressed twice, since a second question must not take the place of the remembered "broken".
  for (int press = 0; press < 2; ++press) {
    Input::Inject::KeyPress(KeyCode::Escape);
    Step(2);
  }
  EXPECT_EQ(Message(), LocalText(Texts::kExitGame));
  EXPECT_NE(ok.local_position().x, 0);

  ASSERT_TRUE(Press("simple_CancelButton"));
  EXPECT_EQ(Message(), "broken");
  EXPECT_FALSE(engine().quit_requested());
  ASSERT_TRUE(Press("simple_OKButton"));
  EXPECT_TRUE(engine().quit_requested());
}

TEST_F(BootTest, TheGmUpdateWorksOnceTheLoadingScreenIsGone) {
  SetUpdateMode(1);
  PublishUpdate();
  HttpServer gm_server;
  TempFolder gm_root;
  // The GM addresses put /q4rn before the path, so the link lets the second server hand out the
  // same published files under it.
  std::filesystem::create_directory_symlink(cdn.path(), gm_root / "q4rn");
  gm_server.ServeFolder(gm_root.path());
  BuildSettings::Current().gm_cdn_host = gm_server.Url();
  AndroidPhone& phone = BecomePhone();

  ASSERT_TRUE(BootScript("return {start = Utils.HideGameLoading}"));
  Step(2);
  EXPECT_FALSE(GameLoading::Instance() || GameLoadingViewController::instance());
  LuaMain::Instance()->luaState()->Run("Utils.UpdateCNDRes()");
  EXPECT_EQ(AwaitMessage(), LocalText(Texts::kRestartAfterUpdate));
  ASSERT_TRUE(Press("simple_OKButton"));
  EXPECT_THAT(phone.calls, Contains("RestartGame(0)"));
  EXPECT_GT(gm_server.Count("/q4rn/game/android/staticRes/res/"), 0);
}

}  // namespace
}  // namespace skiff
