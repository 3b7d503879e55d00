/*
 * Runs the Android bridge against a real Java machine with test classes behind it. The calls go
 * from C++ or a script through the platform functions into Java, and results, errors and messages
 * come back the same way. The tests cover value types, text, exceptions, references held and
 * messages from Java's own threads. The machine is shared by the whole process, while the bridge
 * is provided anew for each test.
 */
#include "jni/jni_bridge.h"

#include <thread>

#include "platform/device/platform_api.h"
#include "platform/sdk/spsdk.h"
#include "support/paths.h"
#include "support/script_test.h"

namespace skiff {
namespace {

// A process can make one machine only. It is made on another thread, so that the bridge has to
// attach the engine's, as on a phone.
JavaVM& Machine() {
  // A static local runs this lambda once, at the first call.
  static JavaVM* const machine = [] {
    // The options point into these strings, which therefore have to live until the machine is
    // made. The check option makes Java test each use of its native interface.
    std::string settings[] = {"-Djava.class.path=" + BuildPath("tests/jni_test_classes.jar"),
                              "-Xcheck:jni", "-Xmx64m", "-XX:+UseSerialGC", "-XX:-UsePerfData"};
    std::vector<JavaVMOption> options;
    for (std::string& setting : settings) options.push_back({setting.data()});
    JavaVMInitArgs arguments{JNI_VERSION_1_8, jint(options.size()), options.data()};
    JavaVM* made = nullptr;
    std::thread([&] {
      void* env = nullptr;
      // The thread ends right after this and must not do so while attached.
      if (JNI_CreateJavaVM(&made, &env, &arguments) == JNI_OK) made->DetachCurrentThread();
    }).join();
    return made;
  }();
  if (!machine) throw std::runtime_error("cannot start Java");
  return *machine;
}

class JniBridgeTest : public ScriptTest {
 protected:
  JniBridgeTest() {
    // The platform and the bridge are set before Setup, so that it finds both in place.
    Host::Current().platform = RuntimePlatform::Android;
    ProvideJniBridge(Machine());
    PlatformAPI::Setup();
  }

  template <class Result>
  Result Ask(const std::string& method) {
    // Goes straight to a Java method by name, past the platform functions, to see what has arrived
    // on Java's side.
    auto device = AndroidAPI::GetAndroidJavaClass(AndroidAPI::SDK_JAVA_DeviceUtils);
    return AndroidAPI::CallStatic<Result>(device.get(), method);
  }
};

TEST_F(JniBridgeTest, CarriesEachTypeBothWays) {
  // 2 to the power of 40 does not fit into 32 bits, so a narrowed result would show.
  EXPECT_EQ(PlatformAPI::getTotalMemory(), int64_t{1} << 40);
  EXPECT_TRUE(AndroidAPI::hasExternalStorage());
  EXPECT_EQ(AndroidAPI::getMetaData("CHANNEL"), "value of CHANNEL");
  EXPECT_EQ(AndroidAPI::GetOAID(), std::nullopt);
  PlatformAPI::setBrightness(-7);
  EXPECT_EQ(PlatformAPI::getScreenBrightness(), -7);
}

TEST_F(JniBridgeTest, TextArrivesIntact) {
  // The length counts 1 byte for the letter, 1 for the zero, 3 for the Chinese character and 4 for
  // the emoji. Java's native interface has its own form of UTF-8, which writes the zero and the
  // emoji differently, so these two show a wrong conversion.
  const std::string text("a\0中😀", 9);
  PlatformAPI::SetClipBoardText(text);
  EXPECT_EQ(Ask<AndroidAPI::Text>("clipboardCodePoints"), "61 0 4e2d 1f600");
  EXPECT_EQ(PlatformAPI::GetClipBoardText(), text);

  PlatformAPI::SetClipBoardText("");
  EXPECT_EQ(PlatformAPI::GetClipBoardText(), "");
  // This byte cannot occur in UTF-8 and is replaced, not passed on to Java.
  PlatformAPI::SetClipBoardText("\xFF");
  EXPECT_EQ(PlatformAPI::GetClipBoardText(), "\uFFFD");
  EXPECT_EQ(AndroidAPI::GetAndroidID(), "half \uFFFD");
}

TEST_F(JniBridgeTest, FailuresAreLoggedAndCleared) {
  EXPECT_EQ(AndroidAPI::GetIMEI(), std::nullopt);
  EXPECT_TRUE(TakeError("java.lang.SecurityException: no permission"));
  EXPECT_EQ(PlatformAPI::getWifiSignal(), 0);
  EXPECT_TRUE(TakeError("NoSuchMethodError"));
  EXPECT_EQ(AndroidAPI::GetAndroidJavaClass("no.such.Class"), nullptr);
  EXPECT_TRUE(TakeError("ClassNotFoundException"));
  Run("OrrinEditTextStyle().top = 3");
  EXPECT_TRUE(TakeError("NoSuchFieldError"));

  // A pending exception would spoil the next call into Java, so an ordinary one must still work
  // after all these failures.
  EXPECT_EQ(PlatformAPI::getNetworkType(), "WIFI");
}

TEST_F(JniBridgeTest, TheEditDialogGetsARealStyleObject) {
  Run(R"(
    local style = OrrinEditTextStyle()
    style.left, style.textSize = 12, 1.5
    OrrinEditDialog.Show(nil, "hello", style)
    step(1)
    assert(OrrinEditDialog.currentState == OrrinEditDialog.State.Show)
  )");
  // The test's Java side leaves the text and both style values on the clipboard, which shows that
  // the fields reached a real object.
  EXPECT_EQ(PlatformAPI::GetClipBoardText(), "hello 12 1.5");
}

TEST_F(JniBridgeTest, LeaksNoReferences) {
  // GetIMEI fails on purpose in each round, as references must be released on that path too.
  AllowErrors("no permission");
  Run(R"(kept = OrrinEditTextStyle()
         OrrinEditDialog.Show(nil, "", kept))");
  for (int i = 0; i < 100; ++i) {
    PlatformAPI::SetClipBoardText("text");
    PlatformAPI::getNetworkType();
    AndroidAPI::GetIMEI();
  }
  // One object is still held, the style that the script keeps. It goes once the script drops it
  // and its garbage is collected.
  EXPECT_EQ(Ask<int32_t>("countHeld"), 1);
  Run("kept = nil; collectgarbage()");
  EXPECT_EQ(Ask<int32_t>("countHeld"), 0);
}

TEST_F(JniBridgeTest, MessagesFromJavaThreadsReachTheScriptsInOrder) {
  // Each sender's numbers must rise by one without gaps, but the senders may mix freely. A text of
  // another form is kept in other.
  Run(R"(
    count, last = 0, {a = 0, b = 0, c = 0}
    SPSDK.SetLuaCallback(function(text)
      local sender, number = text:match("^(%a)😀(%d+)$")
      if not sender then other = text return end
      assert(tonumber(number) == last[sender] + 1, text)
      last[sender], count = last[sender] + 1, count + 1
    end)
    SPSDK.Login()
  )");
  SPSDK::Setup(true);
  // Messages wait for a frame, so none has run a script yet.
  EXPECT_EQ(Eval<int>("count"), 0);
  ASSERT_TRUE(StepUntil([&] { return Eval<int>("count") == 300; }));
  EXPECT_EQ(Eval<std::string>("other"), "first run true");
}

TEST_F(JniBridgeTest, AStoppingEngineRefusesMessages) {
  Run("SPSDK.SetLuaCallback(function() heard = true end); SPSDK.Init()");
  // Waits until one message has been heard, so the engine quits while Java is already sending.
  ASSERT_TRUE(StepUntil([&] { return Eval<bool>("heard == true"); }));
  // The class is fetched before Quit, because it is still needed to question Java afterwards.
  auto plugin = AndroidAPI::GetAndroidJavaClass(SPSDK::SDK_JAVA_CLASS);
  Quit();
  // Waits on Java's side for up to 10,000 ms until the sending thread has given up.
  const JavaValue stopped =
      plugin->CallStatic("awaitChatter", {int64_t{10'000}}, JavaResult::Boolean);
  EXPECT_EQ(stopped, JavaValue(true)) << "the chatter still sends after ten seconds";
}

}  // namespace
}  // namespace skiff
