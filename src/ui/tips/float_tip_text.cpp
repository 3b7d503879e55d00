/*
 * Keeps tips in two queues, the live ones and the retired ones that wait to be used again. Add
 * takes an entry from Create, fills in its text and icon and leaves it inactive; OnFrame then
 * retires the expired entries, activates the rest and has Stack place them. Delete keeps an
 * entry's object instead of destroying it, so Add has to overwrite what the previous message left
 * there.
 */
#include "ui/tips/float_tip_text.h"

#include "core/scene/scene_object_ext.h"
#include "engine/base/text.h"
#include "engine/game_time.h"
#include "engine/tween/tweens.h"
#include "toolkit/text/ui_label.h"
#include "toolkit/ui_tools.h"
#include "toolkit/widgets/ui_sprite.h"

namespace skiff {
namespace {

constexpr float kBaseLine = 35;
constexpr float kGap = 15;
constexpr float kGlideSeconds = 0.2f;
constexpr float kGlideDelay = 0.05f;

// An icon widens the background to the left, and the tip moves right to stay centred.
constexpr float kLeftEdge = -50;
constexpr float kLeftEdgeWithIcon = -92;
// Half of the 42 units by which the left edge moves, from -50 to -92, so it has to change with
// either edge.
constexpr float kShiftWithIcon = 21;

std::string BreakLines(const std::string& text) {
  constexpr int kWideCharactersPerLine = 20;
  if (Contains(text, "\n")) return text;

  std::u32string broken;
  int wide = 0;
  for (char32_t character : DecodeUtf8(text)) {
    // ASCII characters are copied without being counted. Of 45 wide characters, the 21st and the
    // 41st each start a new line, and the count restarts at 1 because that character already
    // belongs to the new line.
    if (character > 0x7F && ++wide > kWideCharactersPerLine) {
      broken += '\n';
      wide = 1;
    }
    broken += character;
  }
  return EncodeUtf8(broken);
}

float LocalX(const FloatTipText::Entry& tip) {
  return tip.itemSprite && !tip.itemSprite->sprite_name().empty() ? kShiftWithIcon : 0;
}

float HalfHeight(const FloatTipText::Entry& tip) {
  return tip.label ? tip.label->printed_size().y / 2 : 0;
}

}  // namespace

void FloatTipText::Add(const std::string& txt, UIAtlas* atlas, const std::string& icon, Color c,
                       float stayDuration) {
  if (!enabled() || !prefab) return;
  std::shared_ptr<Entry> tip = Create();
  tip->stay = stayDuration;

  if (UILabel* label = tip->label) {
    std::string text = BreakLines(txt);
    label->SetColor(c);
    label->SetAlignment(Contains(text, "\n") ? UILabel::Alignment::Left
                                             : UILabel::Alignment::Center);
    label->SetText(std::move(text));
  }
  if (UISprite* item = tip->itemSprite) {
    item->SetAtlas(atlas);
    item->SetSpriteName(icon);
    if (tip->sprite) {
      tip->sprite->SetAnchorOffset(UIEdge::Left, icon.empty() ? kLeftEdge : kLeftEdgeWithIcon);
    }
    // Stack sets x only for the newest entry and moves just y for the others, so when several tips
    // arrive in one frame the older ones get their shift from here.
    Vector3 place = tip->root->local_position();
    tip->root->SetLocalPosition({LocalX(*tip), place.y, place.z});
  }
}

std::shared_ptr<FloatTipText::Entry> FloatTipText::Create() {
  std::shared_ptr<Entry> tip;
  // The pop also runs after a hit, so the entry found leaves this queue before it joins the live
  // one. Entries whose object is gone are dropped on the way.
  for (; !tip && !unused_.empty(); unused_.pop_front()) {
    if (unused_.front()->root) tip = unused_.front();
  }
  if (!tip) tip = MakeEntry();
  tip->time = Time::SinceStartup();
  live_.push_back(tip);
  return tip;
}

std::shared_ptr<FloatTipText::Entry> FloatTipText::MakeEntry() {
  SceneObject& copy = UITools::AddChild(object(), *prefab);
  copy.SetName("_tip_" + std::to_string(made_++));
  copy.SetActive(false);

  auto tip = std::make_shared<Entry>();
  tip->root = &copy.transform();
  tip->label = SceneObjectExt::FindScript<UILabel>(&copy, "Label");
  tip->sprite = SceneObjectExt::FindScript<UISprite>(&copy, "Sprite");
  tip->itemSprite = SceneObjectExt::FindScript<UISprite>(&copy, "ItemSprite");
  // So that one of several added in a frame glides up from the base line too.
  copy.transform().SetLocalPosition({0, kBaseLine, 0});
  return tip;
}

void FloatTipText::Delete(const std::shared_ptr<Entry>& entry) {
  // An entry that is not live is ignored, so deleting it twice cannot queue it twice. One whose
  // object is gone leaves the live queue and is not kept.
  if (std::erase(live_, entry) == 0 || !entry->root) return;
  unused_.push_back(entry);
  // A glide that is still running would move the object away from the base line again.
  Tweens::Kill(*entry->root);
  entry->root->SetLocalPosition({0, kBaseLine, 0});
  entry->root->object().SetActive(false);
}

void FloatTipText::OnFrame() {
  if (live_.empty()) return;
  double now = Time::SinceStartup();
  // Delete erases from live_, so the loop walks a copy.
  for (const std::shared_ptr<Entry>& tip : std::vector(live_.begin(), live_.end())) {
    // A tip added at 10 seconds with a stay of 2 has its movementStart at 12 and is retired on the
    // first frame after 15.
    if (!tip->root || now - tip->movementStart() > TotalEnd) {
      Delete(tip);
    } else {
      tip->root->object().SetActive(true);
    }
  }
  Stack();
}

void FloatTipText::Stack() {
  float y = kBaseLine;
  // Goes from the newest entry to the oldest, with y as the centre of the next label. If each
  // label is 20 high, the newest sits at 35, the next glides to 35 + 10 + 15 + 10 = 70 and the one
  // after it to 105.
  for (size_t i = live_.size(); i-- > 0;) {
    std::shared_ptr<Entry> tip = live_[i];
    if (!tip->root) continue;
    float half = HalfHeight(*tip);
    if (tip == live_.back()) {
      tip->root->SetLocalPosition({LocalX(*tip), y, -float(i)});
    } else {
      y += half;
      Tweens::MoveLocalY(*tip->root, y, kGlideSeconds, {.delay = kGlideDelay});
    }
    y += half + kGap;
  }
}

}  // namespace skiff
