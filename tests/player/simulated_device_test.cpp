/*
 * Loads descriptions of phones from JSON and checks that scripts and native calls see the device
 * each one describes. A test first applies a file to the current host and services, then drives
 * the script API and steps frames, because replies, purchases, camera images and rotation arrive
 * with time. The last test takes the loader alone and checks how it words its errors.
 */
#include "player/device/simulated_device.h"

#include "engine/host/web_cam_texture.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "platform/device/platform_api.h"
#include "platform/purchases/app_store_in_app_manager.h"
#include "servers/http_server.h"
#include "support/default_font.h"
#include "support/drawing.h"
#include "support/paths.h"
#include "support/script_test.h"

namespace skiff {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class SimulatedDeviceTest : public ScriptTest {
 protected:
  void Use(const std::string& path) {
    // The device lasts only until this call returns, so what it puts into the host and the
    // services has to work without it.
    const SimulatedDevice device(path);
    device.Fill(Host::Current());
    device.ProvideServices();
    PlatformAPI::Setup();
  }
  void UseSample(const std::string& name) { Use(SourcePath("sample/devices/" + name)); }
  void UseText(std::string_view json) { Use(data.Write("device.json", json)); }
};

TEST_F(SimulatedDeviceTest, TheAndroidSampleAnswersAndSendsMessagesBack) {
  UseSample("android.json");
  EXPECT_EQ(Host::Current().screen.SafeArea(), (Rect{110, 0, 2326, 1125}));
  EXPECT_EQ(Host::Current().internal_folder(), data / "internal");
  EXPECT_EQ(AndroidAPI::getMetaData("CHANNEL"), "corvane");
  EXPECT_EQ(AndroidAPI::getMetaData("other"), std::nullopt);
  // The login callback is set before the call, and its answer is due after step 16 and by step 24.
  // The dialog starts with `say ` and the sample types `hello`; `Hide` as the return handler then
  // closes it.
  Run(R"(
    assert(PlatformAPI.getNetworkType() == "WIFI" and PlatformAPI.getFreeMemory() == 3 * 2^20)
    assert(SPSDK.IsSupportLogout() and not SPSDK.IsSupportBBS())
    PlatformAPI.setBrightness(7)
    PlatformAPI.SetClipBoardText("copied")
    assert(PlatformAPI.getScreenBrightness() == 7 and PlatformAPI.GetClipBoardText() == "copied")

    SPSDK.SetLuaCallback(function(json) result = json end)
    SPSDK.Login()
    step(16)
    assert(result == nil and PlatformAPI.batteryLevelOfAndroid == 85)
    step(8)
    assert(result == '{"type":"Login","code":0,"data":"player-1"}')

    OrrinEditDialog.onInputTextChanged = function(text) typed = text end
    OrrinEditDialog.onInputReturn = OrrinEditDialog.Hide
    OrrinEditDialog.Show(nil, "say ", OrrinEditTextStyle())
    step(80)
    assert(typed == "say hello" and OrrinEditDialog.currentState == OrrinEditDialog.State.Hide)

    PlatformAPI.RestartGame()
  )");
  EXPECT_TRUE(engine().quit_requested());
}

TEST_F(SimulatedDeviceTest, TheMobileDataSampleIsOffWifiAndHasNoCamera) {
  UseSample("android-mobile-data.json");
  Run(R"(assert(PlatformAPI.getNetworkType() == "3G" and not WebCamTextureHelper.HasWebCamDevices))");
}

TEST_F(SimulatedDeviceTest, JavaFailsAsTheFileSays) {
  UseText(R"({"platform": "Android", "missingClasses": ["com.tarnvale.w2.TVSDKPlugin"],
              "java": {"GetIMEI": {"throws": "denied"}, "getWifiSignal": "strong"}})");
  // A Java failure reaches the caller as an empty or zero value plus a logged error. Here one
  // method throws, one returns a text where a number is due, and the login class is missing.
  EXPECT_EQ(AndroidAPI::GetIMEI(), std::nullopt);
  EXPECT_TRUE(TakeError("denied"));
  EXPECT_EQ(PlatformAPI::getWifiSignal(), 0);
  EXPECT_TRUE(TakeError("getWifiSignal a result of the wrong type"));
  Run("SPSDK.Login()");
  EXPECT_TRUE(TakeError("Cannot find javaClass with Login"));
}

TEST_F(SimulatedDeviceTest, TheIphoneSampleSellsRestoresAndTurnsOver) {
  UseSample("iphone.json");
  HttpServer verifier;
  verifier.On("/verify", {.body = R"({"code": 0})"});
  AppStoreInAppManager::CreateInstance([] { return PurchaseSettings(); });
  SetGlobal("url", verifier.Url("/verify"));
  // `pairs` has no fixed order, so neither refusal may depend on the other having come first. Both
  // hand their reason over through the global `failure`.
  Run(R"(
    shop = AppStoreInAppManager.Instance
    shop.payUrl = url
    shop:Setup("gems.60;gems.300")
    step(1)
    for product, reason in pairs{["gems.300"] = "cancelled", coal = "No such product"} do
      shop:ChargeByIOSInAppPurchase(product, 1, "order", function(_, message) failure = message end)
      step(1)
      assert(failure:find(reason), failure)
    end
    shop:ChargeByIOSInAppPurchase("gems.60", 1, "order", function(success) paid = success end)
  )");
  // The purchase is checked with the local server over HTTP, which takes real time, so the test
  // polls instead of counting frames.
  ASSERT_TRUE(StepUntil([&] { return Eval<bool>("paid == true"); }));
  EXPECT_EQ(verifier.requests().at(0).fields.at("price"), "USD_0.99");

  // Only the transaction of the earlier run is still open.
  Run(R"(
    local open = {}
    shop:RestoreCompletedTransactions(function(each) table.insert(open, each.receipt) end)
    step(1)
    assert(table.concat(open) == "simulated:gems.60:1001")
  )");

  Step(1, 30);
  EXPECT_EQ(Host::Current().screen.orientation, ScreenOrientation::LandscapeRight);
  EXPECT_EQ(Host::Current().screen.SafeArea(), (Rect{0, 0, 2326, 1125}));
}

TEST_F(SimulatedDeviceTest, ACameraTextureIsLiveFromPlayToStop) {
  UseSample("android.json");
  // Width 8 is kept, while height -1 and a frame rate of 0 fall back to 720 and 30. The third
  // argument picks the back camera.
  Run(R"(
    assert(#WebCamTextureHelper.WebCamDevices == 2)
    assert(WebCamTextureHelper.GetNewWebCamTexture(0, 0, false, 0).deviceName == "Front camera")
    back = WebCamTextureHelper.GetNewWebCamTexture(8, -1, true, 0)
    assert(back.deviceName == "Back camera" and back.requestedFPS == 30 and not back.isPlaying)
    back:Play()
    step(1)
  )");
  WebCamTexture& texture = *Eval<WebCamTexture*>("back");
  EXPECT_EQ(std::pair(texture.width(), texture.height()), std::pair(8, 720));
  const Color first = texture.GetPixel(0, 719);
  Step(3);
  const Color later = texture.GetPixel(0, 719);
  EXPECT_NE(later, first);
  // Stopping keeps the last image: the pixel that changed over three frames of play stays the same
  // over three more.
  Run("back:Stop(); step(3)");
  EXPECT_EQ(texture.GetPixel(0, 719), later);
}

TEST_F(SimulatedDeviceTest, AFrontCameraIsNoBackCamera) {
  UseText(R"({"platform": "IOS", "cameras": [{"name": "selfie", "frontFacing": true}]})");
  Run("assert(WebCamTextureHelper.GetNewWebCamTexture(0, 0, true, 0) == nil)");
}

TEST_F(SimulatedDeviceTest, AWebViewCoversItsFrameWhileItsObjectIsActive) {
  UseBuiltInResources();
  UseDefaultFont();
  UseText(R"({"platform": "IOS", "screen": {"width": 800, "height": 600}})");
  SceneObject::New("backdrop").AddComponent<Camera>();
  SceneObject& holder = SceneObject::New("holder");
  SetGlobal("holder", holder);
  // `view` is local to this chunk, so the checks below steer the view through `holder` alone.
  Run(R"(
    local view = WebViewFrameHelper.CreateWebView(holder, 100, 50, 500, 300)
    view:Load("https://example.test/terms?[b]")
    view:Show(false, WebViewEdge.None, 0.4)
  )");
  // Inside its bottom-left and top-right corners, then just outside each.
  auto brightness = [&] {
    Step();
    const Picture picture = TakePicture();
    // The frame counts y from the top and the picture from the bottom: 600 - 50 = 550 is the first
    // row above the view, and 550 - 300 = 250 is the lowest row inside. Its columns run from 100
    // to 599.
    return std::vector{picture.At(100, 250).r, picture.At(599, 549).r, picture.At(99, 249).r,
                       picture.At(600, 550).r};
  };
  EXPECT_THAT(brightness(), ElementsAre(1, 1, 0, 0));
  holder.SetActive(false);
  EXPECT_THAT(brightness(), ElementsAre(0, 0, 0, 0));
  holder.SetActive(true);
  EXPECT_THAT(brightness(), ElementsAre(1, 1, 0, 0));
  Destroy(&holder);
  Step();
  EXPECT_THAT(brightness(), ElementsAre(0, 0, 0, 0));

  // One that is still up goes with the engine.
  SetGlobal("holder", SceneObject::New("last"));
  // A size of 1e30 is beyond any integer pixel count, and the test body leaves this view
  // undestroyed.
  Run("WebViewFrameHelper.CreateWebView(holder, 0, 0, 1e30, 1e30):Show()");
  Step();
}

TEST_F(SimulatedDeviceTest, ABadFileIsOneLineThatNamesItAndTheFault) {
  auto error_of = [](const std::string& path) -> std::string {
    try {
      SimulatedDevice device(path);
    } catch (const FormatError& failure) {
      return failure.what();
    }
    return "(no error)";
  };
  // Supplies the required platform, so the key under test is the only fault in the file.
  auto phone = [](const std::string& keys) { return R"({"platform": "IOS", )" + keys + "}"; };
  const std::pair<std::string, std::string> cases[] = {
      {"{\n\"platform\": \"IOS\n}", "line 3"},
      {"[]", "it must be an object"},
      {"{}", R"("platform" must be one of "Linux", )"},
      {std::string(100'000, '['), "nested too deeply"},
      {phone(R"("modle": "")"), R"("modle" is not a known key)"},
      {phone(R"("screen": {"width": 1e9})"), R"("screen.width" must be a number from 1 to 8192)"},
      {phone(R"("screen": {"safeArea": {"x": 9, "width": 1280}})"), R"("screen.safeArea.width")"},
      {phone(R"("java": {"getFreeMemory": 1.5})"), R"("java.getFreeMemory" must be a text, a)"},
      {phone(R"("java": {"Login": {"messages": [{}]}})"), R"("java.Login.messages[0].name")"},
      {phone(R"("cameras": {})"), R"("cameras" must be a list)"},
      {phone(R"("store": {"products": [{"id": "a|b"}]})"), R"("store.products[0].id" must not)"},
  };
  for (const auto& [json, problem] : cases) {
    const std::string path = data.Write("device.json", json);
    // The message names the path and stays on one line, even when the text at fault contains line
    // breaks.
    EXPECT_THAT(error_of(path),
                testing::AllOf(HasSubstr(path), HasSubstr(problem), testing::Not(HasSubstr("\n"))));
  }
  EXPECT_THAT(error_of(data / "missing.json"), HasSubstr("missing.json: No such file"));
}

}  // namespace
}  // namespace skiff
