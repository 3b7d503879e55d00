/*
 * Feeds key events to the HotkeyHandler singleton and compares what two script callbacks write
 * down. Each frame injects keys, steps the engine so that Input sees them, then runs the handler's
 * update by hand; presses are written as "+" and releases as "-", each followed by the key's
 * letter.
 */
#include "ui/input/hotkey_handler.h"

#include "engine/input/input.h"
#include "support/script_test.h"

namespace skiff {
namespace {

using enum KeyCode;

class HotkeyTest : public ScriptTest {
 protected:
  HotkeyTest() {
    HotkeyHandler::CreateInsatnce();
    Run(R"(
      hotkeys = HotkeyHandler.Instance
      local function note(what)
        return function(keys)
          kept = keys
          for i = 0, keys.Count - 1 do heard = heard .. what .. string.char(keys[i]) end
        end
      end
      hotkeys:SetKeyDownCallback(note("+"))
      hotkeys:SetKeyUpCallback(note("-"))
    )");
  }

  // What the scripts hear of a frame in which these keys go down, and then those come up.
  std::string Frame(std::vector<KeyCode> down, std::vector<KeyCode> up = {}) {
    // `heard` is cleared after the step, so it holds just what CallUpdate raises.
    for (KeyCode key : down) Input::Inject::Key(key, true);
    for (KeyCode key : up) Input::Inject::Key(key, false);
    Step();
    Run("heard = ''");
    HotkeyHandler::Instance()->CallUpdate();
    return Eval<std::string>("heard");
  }
};

TEST_F(HotkeyTest, ReportsWatchedKeysDownBeforeUpInAListThatIsReused) {
  // B is added twice but heard once, and 99 is the code of C. Reports follow the order of adding,
  // hence "+b+a" although A was injected first; X is not watched.
  Run("for _, key in ipairs({KeyCode.B, KeyCode.A, KeyCode.B, 99}) do hotkeys:AddHotKey(key) end");
  EXPECT_EQ(Frame({A, B, X}), "+b+a");
  EXPECT_EQ(Eval<std::vector<KeyCode>>("kept:ToTable()"), std::vector({B, A}));
  EXPECT_EQ(Frame({}), "");
  // The script kept the handler's own list, not a copy, so a quiet frame empties it.
  EXPECT_EQ(Eval<int>("kept.Count"), 0);
  EXPECT_THAT(ErrorOf("return kept[0]"), testing::HasSubstr("No key at that index"));
  // C goes down and up within one frame, and only its press is heard.
  EXPECT_EQ(Frame({C}, {A, C, X}), "+c-a");

  HotkeyHandler::Instance()->Release();
  EXPECT_EQ(Frame({A}, {B}), "");
}

TEST_F(HotkeyTest, TheLastOfAFramesAdditionsAndRemovalsHolds) {
  // A ends removed, and B ends added although its removal came first.
  Run("hotkeys:AddHotKey('A'); hotkeys:DelHotKey('A'); hotkeys:DelHotKey('B')");
  Run("hotkeys:AddHotKey('B'); hotkeys:AddHotKey('C')");
  EXPECT_EQ(Frame({A, B, C}), "+b+c");
  Run("hotkeys:DelHotKey('B'); hotkeys:DelHotKey('C'); hotkeys:AddHotKey('C')");
  EXPECT_EQ(Frame({}, {A, B, C}), "-c");
}

TEST_F(HotkeyTest, AFailingCallbackReachesTheHost) {
  EXPECT_THAT(ErrorOf("hotkeys:SetKeyDownCallback(5)"), testing::HasSubstr("function"));
  Run("hotkeys:AddHotKey('A'); hotkeys:SetKeyDownCallback(function() error('oops') end)");
  EXPECT_THROW(Frame({A}), ScriptError);
  // The error has not cost the handler its watched key or its other callback.
  EXPECT_EQ(Frame({}, {A}), "-a");
}

}  // namespace
}  // namespace skiff
