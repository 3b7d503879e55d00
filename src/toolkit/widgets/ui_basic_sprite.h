// A widget that shows one picture: stretched as a whole, or sliced so that its rim keeps its size.
#pragma once

#include "toolkit/widgets/ui_widget.h"

namespace skiff {

class UIBasicSprite : public UIWidget {
 public:
  enum class Type { Simple, Sliced };

  Type type() const { return type_; }
  void SetType(Type type);

  // The part of the rectangle that is drawn, in fractions of it. Progress bars set this.
  Rect draw_region() const { return draw_region_; }
  void SetDrawRegion(Rect region);

  void MakePixelPerfect() override;

 protected:
  struct Picture {
    Material* material;
    Texture* texture;
    Rect uv;
    // In pixels; the last two are (left, bottom, right, top).
    Vector2 size;
    Vector4 border{0};
    Vector4 padding{0};
  };

  virtual std::optional<Picture> picture() const = 0;

 private:
  void OnFill() override;

  Type type_ = Type::Simple;
  Rect draw_region_{0, 0, 1, 1};
};

}  // namespace skiff
