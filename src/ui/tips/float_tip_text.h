// Short messages, stacked above a base line with the newest at the bottom. Each stays for its own
// time and `TotalEnd` more; the older ones glide up as new ones arrive.
#pragma once

#include <deque>
#include <memory>
#include <string>

#include "engine/scene/scene_object.h"

namespace skiff {

class UIAtlas;
class UILabel;
class UISprite;

class FloatTipText final : public Component {
 public:
  static constexpr float TotalEnd = 3;

  struct Entry {
    double movementStart() const { return time + stay; }

    Ref<Transform> root;
    Ref<UILabel> label;
    Ref<UISprite> sprite;
    Ref<UISprite> itemSprite;
    double time = 0;  // since start-up
    float stay = 0;
  };

  static int Comparison(const Entry& a, const Entry& b) {
    return (a.movementStart() > b.movementStart()) - (a.movementStart() < b.movementStart());
  }

  // A text without line feeds is broken after every 20 characters that are not ASCII. An empty
  // `icon` stands for none. Does nothing while disabled or without a `prefab`.
  void Add(const std::string& txt, UIAtlas* atlas, const std::string& icon, Color c,
           float stayDuration);
  bool isVisible() const { return !live_.empty(); }

  // A live entry, a retired one if there is any. Its object is inactive until the next frame.
  std::shared_ptr<Entry> Create();
  void Delete(const std::shared_ptr<Entry>& entry);
  void Clean() {}

  // One tip, with the children "Label", "Sprite" (its background, anchored on the left) and
  // "ItemSprite".
  Ref<SceneObject> prefab;

 private:
  void OnFrame() override;

  std::shared_ptr<Entry> MakeEntry();
  void Stack();

  // Oldest first.
  std::deque<std::shared_ptr<Entry>> live_, unused_;
  int made_ = 0;
};

}  // namespace skiff
