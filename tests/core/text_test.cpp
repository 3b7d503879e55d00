#include "core/text/multi_language_manager.h"
#include "core/text/string_helper.h"
#include "engine/host/preferences.h"
#include "engine/scene/scene_object.h"
#include "support/engine_test.h"
#include "toolkit/text/ui_input.h"

namespace skiff {
namespace {

using namespace StringHelper;
using testing::ElementsAre;

class LanguageTest : public EngineTest {
 protected:
  void Speak(const std::string& language, std::string_view table) {
    package.Write("Textures/MulitLanguage" + language + ".bytes", table);
    Preferences::SetString("GameLanguageName", language);
    MultiLanguageManager::Instance().ClearMulitLanguageData();
  }
};

TEST_F(LanguageTest, TheBuiltInLanguageReadsNoTable) {
  Speak("JianTi", R"({"1": "unused"})");
  EXPECT_EQ(LocalText(1), "游戏解压进度：");
  EXPECT_EQ(LocalText(46, "script_3"), "无法获取script_3信息");
  for (int id : {0, 47, -1}) EXPECT_EQ(LocalText(id), "");
}

TEST_F(LanguageTest, ATableOverridesWhatItHasUntilItIsCleared) {
  Speak("En", R"({"31": "{0} {1} {:x} %s {"})");
  EXPECT_EQ(LocalText(31, "{0}"), "{0} {1} {:x} %s {");
  EXPECT_EQ(LocalText(32), "确定");

  Preferences::SetString("GameLanguageName", "WithoutTable");
  EXPECT_EQ(LocalText(31, "WIFI"), "WIFI {1} {:x} %s {");
  MultiLanguageManager::Instance().ClearMulitLanguageData();
  EXPECT_EQ(LocalText(31, "WIFI"), "正在使用WIFI网络");
}

TEST_F(LanguageTest, ABrokenTableIsLoggedOnceAndNotUsed) {
  int broken = 0;
  for (const char* table : {R"({"32": "OK")", R"({"32": "OK", "33": 5})", "[]"}) {
    Speak("En", table);
    EXPECT_EQ(LocalText(32), "确定");
    EXPECT_EQ(LocalText(33), "取消");
    EXPECT_EQ(CountLogged("MulitLanguageEn.bytes"), ++broken);
  }
  EXPECT_TRUE(TakeError("MulitLanguageEn.bytes"));
}

TEST(StringHelperTest, FormatsSizes) {
  const std::pair<int64_t, const char*> cases[] = {
      {0, "0 B"},        {500, "500 B"},    {1023, "1023 B"},       {1536, "1.5 KB"},
      {1152, "1.13 KB"}, {1 << 20, "1 MB"}, {5LL << 40, "5120 GB"}, {-2000, "-2000 B"}};
  for (auto [bytes, text] : cases) EXPECT_EQ(FormatBytes(bytes), text);
}

TEST(StringHelperTest, FindsTheRealHost) {
  const std::pair<const char*, const char*> cases[] = {
      {"https://a.b.c:8443/x.y", "a.b.c"},
      {"http://my-cdn.example.com/a.txt", "my-cdn.example.com"},
      {"http://localhost/a.txt", "localhost"},
      {"http://user:a.b@host?to=https://other/@x", "host"},
      {"http://[::1]:80/", "::1"},
      {"http://", ""},
      {"a.b.c/path", ""},
      {"file:///a.txt", ""}};
  for (auto [url, host] : cases) EXPECT_EQ(GetHostFromUrl(url), host) << url;
}

TEST(StringHelperTest, SplitsAndRewrites) {
  auto length = [](const std::string& part) { return part.size(); };
  EXPECT_THAT(ConvertToList("1,22,,3", ',', length), ElementsAre(1, 2, 0, 1));
  EXPECT_THAT(AppStringHelper::ParseToList("", ',', length), ElementsAre());
  EXPECT_THAT(SplitByNewline("a\r\nb\n\rc"), ElementsAre("a", "b", "\rc"));
  EXPECT_EQ(ChangeColorToUpper("[[ff00aa]x[b][abcde][ff00aa80][abcdefghi][ab-def][abcdef"),
            "[[FF00AA]x[b][abcde][FF00AA80][abcdefghi][ab-def][abcdef");
  EXPECT_EQ(WrapColor("red", Color{1, 0, 0}), "[c][FF0000]red[-][/c]");
  EXPECT_EQ(FilterEmoji("a😀游☀🚀🤔"), "a游🤔");
}

TEST(StringHelperTest, ChecksTypedInput) {
  struct Case {
    bool (*check)(std::string_view);
    std::vector<const char*> accepted, refused;
  };
  const Case cases[] = {
      {IsEmail,
       {"a.b+c@mail-1.Example.COM", "x@y.museum"},
       {"", "a@b", "@b.cn", "a@b..cn", "a@b@c.cn", "a@b.c", "a@b.c1", "a@b.toolong", "a b@c.cn"}},
      {ValidateAccount, {"Ab9"}, {"", "a_b", "é"}},
      {IsNum, {"007"}, {"", "-1", "1\n"}},
      {IsHasCN, {"a一", "龥"}, {"", "。é"}},
      {IsHasWChar, {"aĀ"}, {"ÿ"}},
      {IsHasENAndDigit, {"a", "7"}, {"", "ab", "_"}},
      {IsHasChZNAndEngAndFigure, {"", "游a1"}, {"游 a"}}};
  for (const Case& each : cases) {
    for (const char* input : each.accepted) EXPECT_TRUE(each.check(input)) << input;
    for (const char* input : each.refused) EXPECT_FALSE(each.check(input)) << input;
  }
}

using InputHelperTest = EngineTest;

TEST_F(InputHelperTest, AFieldLosesWholeCharactersButNotItsLast) {
  UIInput& input = SceneObject::New("Name").AddComponent<UIInput>();
  input.SetValue("游😀戏");
  FilterEmoji(input);
  EXPECT_EQ(input.value(), "游戏");
  AdjustInputText(input);
  AdjustInputText(input);
  EXPECT_EQ(input.value(), "游");
}

TEST(StringHelperTest, MeasuresAndTrimsByWidth) {
  EXPECT_EQ(GetGBLength("A游ｱ\x7F"), 6);
  EXPECT_EQ(TrimInputStr("游戏机a", 5), "游戏");
  EXPECT_EQ(TrimInputStr("游a", 3), "游a");
  EXPECT_EQ(TrimInputStr("a", -1), "");
}

}  // namespace
}  // namespace skiff
