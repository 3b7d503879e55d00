// Every described function and property, called from Lua with wrong, nil, destroyed and extreme
// arguments in a booted game. Script errors are welcome; a crash, a hang or runaway memory is not.
// calls.lua makes the calls. To see each one of a single class:
//
//   SKIFF_HOSTILE_CLASS=UILabel system_tests --gtest_filter='*HostileCalls*'
//
// An empty name shows those to several classes at once. SKIFF_HOSTILE_ROUNDS=20 makes twenty
// times as many of the random calls.
#include <filesystem>

#include "engine/reflect/class_info.h"
#include "engine/render/image.h"
#include "engine/web/resolver.h"
#include "player/device/simulated_device.h"
#include "script/lua_state.h"
#include "startup/boot_fixture.h"
#include "support/drawing.h"
#include "system/hostile/sandbox.h"
#include "system/hostile/watchdog.h"

namespace skiff {
namespace {

constexpr int kShards = 8;

const char* OnlyClass() { return std::getenv("SKIFF_HOSTILE_CLASS"); }

int Rounds() {
  const char* rounds = std::getenv("SKIFF_HOSTILE_ROUNDS");
  return rounds ? std::atoi(rounds) : 1;
}

std::vector<std::string> ClassNames() {
  std::vector<std::string> names;
  for (const ClassInfo* type : ClassInfo::All()) {
    if (!type->is_enum) names.push_back(type->name);
  }
  return names;
}

Value Member(const std::string& name, bool is_property, bool is_static, const Invoker& invoker) {
  Table member;
  if (invoker) {
    for (auto* type = invoker.signature->parameters; *type; ++type) {
      member.items.push_back(ToValue((*type)()));
    }
  }
  member.Add("name", ToValue(name));
  member.Add("is_property", ToValue(is_property));
  member.Add("is_static", ToValue(is_static));
  return ToValue(std::move(member));
}

// What the scripts of this test know of a class; nil for any other name. A member lists the types
// of its parameters, of which a property that can be set has one.
Value Outline(Arguments arguments) {
  const ClassInfo* type = ClassInfo::Find(arguments[0].text());
  if (!type) return {};
  std::vector<Value> members, constants;
  for (const PropertyInfo& property : type->properties) {
    members.push_back(Member(property.name, true, property.is_static, property.setter));
  }
  for (const MethodInfo& method : type->methods) {
    if (!method.for_scripts) continue;
    for (const MethodInfo::Overload& overload : method.overloads) {
      members.push_back(Member(method.name, false, method.is_static, overload.invoker));
    }
  }
  for (const auto& [name, value] : type->constants) constants.push_back(value);

  Table outline;
  outline.Add("members", ToValue(members));
  if (type->is_enum) outline.Add("values", ToValue(constants));
  if (type->base()) outline.Add("base", ToValue(type->base()->name));
  outline.Add("is_component", ToValue(type->create_component != nullptr));
  if (type->create_record) outline.Add("record", Value::OfShared(type->create_record()));
  return ToValue(std::move(outline));
}

class NoHosts : public Resolver {
  std::vector<std::string> Resolve(const std::string& host) override {
    throw std::runtime_error("Could not resolve host " + host);
  }
};

class OwnScripts : public ScriptSource {
  std::optional<Bytes> ReadFile(const std::string& name) override {
    return skiff::ReadFile(SourcePath("tests/system/hostile/" + name + ".lua"));
  }
  std::string FindFileError(const std::string&) override { return ""; }
};

struct Variant {
  std::string device;  // a file of sample/devices/
  bool draws = false;
};

// Each attack gets a game of its own, and leaves it in whatever state.
class Game : public BootFixture {
 public:
  explicit Game(const Variant& variant) : variant_(variant) {
    AllowErrors("");
    Service<Resolver>() = std::make_unique<NoHosts>();
    for (std::string part : {"Atlas", "Config", "Effect", "Font", "Model", "UI/FloatTips.prefab",
                             "UI/SdkAcccountPrefabs"}) {
      std::filesystem::copy(SourcePath("sample/game/assets/" + part), source / "assets/" + part,
                            std::filesystem::copy_options::recursive);
    }
    source.Write("assets/Model/Actor/Other.overridecontroller",
                 R"({"controller": {"asset": "Model/Actor/Actor.controller"}})");
    source.Write("package/Thing", ReadFile(BuildPath("tests/movie.mp4")));
    source.Write("assets/UI/Thing.prefab", R"({"layer": 5, "components": [{"type": "UITexture"}],
      "children": [{"name": "Thing", "components": [{"type": "UILabel", "text": "Thing"}]}]})");
    source.Write("assets/Scene/Thing/Scene/Thing.scene", R"({"children": [{"name": "Rock"}]})");
    source.Write("assets/UI/Digits.png", Image(8, 8).EncodePng());
    source.Write("assets/UI/Digits.fnt",
                 "info size=10\ncommon lineHeight=10 base=9 scaleW=8 scaleH=8 pages=1\n"
                 "page id=0 file=\"Digits.png\"\n"
                 "char id=120 x=0 y=0 width=6 height=8 xoffset=0 yoffset=1 xadvance=7\n");
    if (variant.device.empty()) return;
    phone_.emplace(SourcePath("sample/devices/" + variant.device)).ProvideServices();
  }

  // Runs that function of calls.lua.
  void Suffer(const std::string& attack, const Value& target, int number, Watchdog& watchdog) {
    ASSERT_TRUE(BootScript("return {start = Utils.HideGameLoading}"));
    if (phone_) phone_->Fill(Host::Current());  // only now, since a phone's boot may ask questions
    if (variant_.draws) Host::Current().screen = {.width = 64, .height = 36};
    Step(2);
    if (variant_.draws) TakePicture();

    OwnScripts scripts;
    LuaState lua(&scripts);
    auto provide = [&](const char* name, std::function<Value(Arguments)> function) {
      lua.SetGlobal(name, ToValue(Callback::Of(std::move(function))));
    };
    provide("outline", Outline);
    provide("step", [&](Arguments) {
      StepWithPointer();
      return Value();
    });
    provide("announce", [&](Arguments call) {
      if (OnlyClass()) std::cout << "  " << call[0].text() << std::endl;
      watchdog.Begin(call[0].text());
      return Value();
    });
    EXPECT_NO_THROW(lua.RunModule("calls", {attack}).front().CallOrThrow(target, number));
  }

 private:
  void TestBody() override {}

  // Meanwhile a player keeps clicking and dragging in the middle of the screen.
  void StepWithPointer() {
    const int phase = frames_++ % 9;
    const Screen& screen = Host::Current().screen;
    const float drag = float(std::max(0, phase - 2) * screen.height) / 30;
    Input::Inject::MouseMove(Vector2(screen.width, screen.height) / 2.f + drag);
    Input::Inject::MouseButton(0, phase != 1 && phase < 7);
    Step(1, 0.1);
    ForgetLog();
  }

  const Variant variant_;
  std::optional<SimulatedDevice> phone_;
  int frames_ = 0;
};

void AttackEach(const std::vector<std::string>& types, const Variant& variant = {}) {
  Watchdog watchdog;
  RunInSandbox([&] {
    for (const std::string& type : types) {
      if (OnlyClass() && type != OnlyClass()) continue;
      std::cout << type << std::endl;
      Game(variant).Suffer("attack", ToValue(type), Rounds(), watchdog);
    }
  });
}

class HostileCalls : public testing::TestWithParam<int> {};

TEST_P(HostileCalls, ToEachClass) {
  std::vector<std::string> all = ClassNames(), shard;
  for (size_t i = GetParam(); i < all.size(); i += kShards) shard.push_back(all[i]);
  AttackEach(shard);
}

TEST_P(HostileCalls, ToSeveralClassesAtOnce) {
  if (OnlyClass() && *OnlyClass()) GTEST_SKIP();
  Watchdog watchdog;
  RunInSandbox([&] {
    for (int seed = GetParam(); seed < kShards * Rounds(); seed += kShards) {
      Game({}).Suffer("attack_together", ToValue(ClassNames()), seed, watchdog);
    }
  });
}

INSTANTIATE_TEST_SUITE_P(Shard, HostileCalls, testing::Range(0, kShards));

// On the desktop, much of these classes has nothing to talk to.
TEST(HostileCallsElsewhere, OnPhones) {
  for (std::string device : {"android.json", "iphone.json"}) {
    AttackEach({"AppStoreInAppManager", "OrrinEditDialog", "PlatformAPI", "SPSDK", "WebCamTexture",
                "WebCamTextureHelper", "WebView", "WebViewFrameHelper"},
               {.device = device});
  }
}

TEST(HostileCallsElsewhere, WhileFramesAreReallyDrawn) {
  AttackEach({"Camera", "CameraRenderer", "Graphics", "RenderTexture", "SimpleBlurEffect",
              "SkinnedMeshRenderer", "UIPanel"},
             {.draws = true});
}

}  // namespace
}  // namespace skiff
