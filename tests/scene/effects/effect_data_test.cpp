/*
 * Checks the lists inside effect components from both sides: Lua scripts resize and edit them, and
 * JSON templates fill them from stored parallel lists. The scripts carry most of the checks as Lua
 * asserts, so a wrong value surfaces as a failed Run. Templates go through ParseTemplate and
 * Instantiate, and an instance can itself be instantiated again, which is how copying is tested.
 */
#include "engine/content/object_template.h"
#include "support/script_test.h"

namespace skiff {
namespace {

using EffectDataTest = ScriptTest;

TEST_F(EffectDataTest, LengthsResizeTheListsAndKeepTheirFirstEntries) {
  SetGlobal("object", SceneObject::New("Sword"));
  // Bad lengths are treated differently by list: a SoundLength of -4 empties the sounds, while -1
  // on the quality lists and 2^30 on EffectLength raise an error and leave the old length in
  // place. Growing must create a separate entry for each slot, hence the check that entries 3 and
  // 2 differ.
  Run(R"(
    local anim = object:AddComponent(AnimEffect)
    anim.EffectLength = 1
    anim.effectArray[1].path = "Effect/Slash"
    anim.EffectLength = 3
    assert(anim.effectLen == 3 and anim.effectArray[1].path == "Effect/Slash")
    assert(anim.effectArray[3].path == "" and anim.effectArray[3] ~= anim.effectArray[2])
    assert(not pcall(function() anim.EffectLength = 2^30 end) and anim.EffectLength == 3)
    anim.SoundLength = -4
    assert(#anim.soundArray == 0)

    local quality = object:AddComponent(QualityEffect)
    quality.effectArray = {QualityEffectInfo.New()}
    quality.Length = 2
    local level = quality.effectArray[2]
    level.refStars, level.effects = {7}, {AnimEffectInfo.New()}
    level.RefLength, level.EffectLength = 2, 2
    for holder, length in pairs {[quality] = "Length", [level] = "RefLength"} do
      assert(not pcall(function() holder[length] = -1 end) and holder[length] == 2)
    end
    assert(not pcall(function() level.EffectLength = -1 end) and #level.effects == 2)
    assert(level.refStars[1] == 7 and level.refStars[2] == 0))");
}

TEST_F(EffectDataTest, ACloneGetsListsOfItsOwnWithoutTheEffectsOffsets) {
  SceneObject& original =
      Instantiate(ParseTemplate(R"({"name": "Hero", "children": [{"name": "Hand"}],
      "components": [
        {"type": "AnimEffect", "effectLen": 2, "effectSerial1": [null, {"ref": "Hand"}],
         "effectSerial2": ["Dust", "Slash"], "soundLen": 1, "soundSerial1": ["Whoosh", "Spare"],
         "soundSerial2": [120, 0]},
        {"type": "QualityEffect",
         "effectArray": [{"star": 3, "effects": [{"gameObject": {"ref": "Hand"}, "offset": 4}]}]}]})"));
  SetGlobal("original", original);
  Run(R"(
    local effect = original:GetComponent(AnimEffect).effectArray[2]
    effect.path, effect.offset = "Stab", 9)");
  // The path "Stab" survives the copy but the offset 9 comes back as 0, whereas the quality
  // level's own offset of 4 is kept. The object reference has to lead to the copy's Hand, not the
  // original's.
  SetGlobal("copy", Instantiate(original));
  Run(R"(
    local anim, hand = copy:GetComponent(AnimEffect), copy:FindChild("Hand")
    local effect, sound = anim.effectArray[2], anim.soundArray[1]
    assert(effect.gameObject == hand and effect.path == "Stab" and effect.offset == 0)
    assert(anim.SoundLength == 1 and sound.path == "Whoosh" and sound.offset == 120)
    local level = copy:GetComponent(QualityEffect).effectArray[1]
    assert(level.star == 3 and level.effects[1].gameObject == hand and level.effects[1].offset == 4))");
}

TEST_F(EffectDataTest, StoredListsThatAreTooShortAreReported) {
  // A null node still counts as an entry, so the second case gets past the nodes and fails on the
  // missing path. The object's name is appended to the message directly, without a space.
  const std::pair<std::string, std::string> cases[] = {
      {R"("effectSerial1": [], "effectSerial2": [])", "Animation Error BindNodeErrorHero"},
      {R"("effectSerial1": [null], "effectSerial2": [])", "Animation Error PathErrorHero"},
      {R"("soundSerial1": ["Whoosh"], "soundSerial2": [])", "Animation Error AudioErrorHero"}};
  for (const auto& [lists, error] : cases) {
    ParseTemplate(R"({"name": "Hero", "components": [
        {"type": "AnimEffect", "effectLen": 1, "soundLen": 1, )" +
                  lists + "}]}");
    EXPECT_TRUE(TakeError(error));
  }
}

}  // namespace
}  // namespace skiff
