// A label for names and numbers above characters. It belongs to no panel: it prints into a mesh of
// its own, once in the late pass of a frame in which something changed. It needs a `UIFont`, and
// draws no emoji.
#pragma once

#include <string>
#include <utility>

#include "core/timers/update_manager.h"
#include "engine/base/signal.h"
#include "engine/render/mesh_renderer.h"
#include "toolkit/text/printer/text_painter.h"

namespace skiff {

class UILabelHUD : public Component, public UpdateManager::ILateUpdateObj {
 public:
  // Unless the nearest panel above starts at a queue of its own.
  static constexpr int kRenderQueue = 2450;

  // Shared by the HUD labels of that font and queue. Null for a font without a material.
  static Material* GetMaterial(const UIFont& font, int queue);

  const std::string& text() const { return text_; }
  void SetText(std::string text);

  const TextStyle& style() const { return style_; }
  template <class T>
  void Set(T TextStyle::*field, std::type_identity_t<T> value) {
    if (std::exchange(style_.*field, value) != value) SetMarkChange(true);
  }
  // Neither marks a change.
  void SetFont(UIFont* font) { style_.SetFont(font); }
  void SetTrueTypeFont(Font* font) { style_.SetTrueTypeFont(font); }

  // Whether a rebuild is pending.
  bool markChange() const { return pending_; }
  void SetMarkChange(bool pending);

  void CustomLateUpdate() override;
  void GenerateMesh();
  // Lifts the vertices from `start` on by the measured height of the text.
  void ApplyOffset(std::vector<Vector3>& verts, size_t start) const;
  void ApplyShadow(QuadLists quads, size_t start, size_t end, float x, float y) const;

  // These count from the next rebuild. Resizing freely sets the width and the height.
  Color mColor;
  int mWidth = 1000;
  int mHeight = 50;
  float mScale = 1;
  Vector4 mDrawRegion{0, 0, 1, 1};  // (left, bottom, right, top) as fractions
  bool mPremultiply = false;

 private:
  void OnWake() override;
  void OnDestroy() override;

  int RenderQueue() const;
  void SetUpPrinter();
  void ProcessText();
  void OnFill(MeshData& mesh);

  std::string text_;
  TextStyle style_{.overflow = TextOverflow::ResizeFreely};
  Vector2 calculated_size_{0};
  bool pending_ = false;

  Ref<MeshRenderer> renderer_;
  Ref<Mesh> mesh_;
  Subscription texture_rebuilt_;
};

}  // namespace skiff
