// A fixture with an empty UI, on which a unit is a pixel and (0, 0) the middle of the screen.
// Points are given in those units; the pointer helpers inject real input and step the frames.
#pragma once

#include "engine/content/object_template.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "support/drawing.h"
#include "support/script_test.h"
#include "toolkit/input/ui_camera.h"
#include "toolkit/layout/ui_root.h"
#include "toolkit/panels/ui_panel.h"
#include "toolkit/ui_tools.h"
#include "toolkit/widgets/ui_texture.h"

namespace skiff {

class UITest : public ScriptTest {
 protected:
  static constexpr int kUILayer = 5;

  UITest() {
    UseBuiltInResources();
    root = &SceneObject::New("UIRoot");
    root->SetLayer(kUILayer);
    root->AddComponent<UIRoot>().scalingStyle = UIRoot::Scaling::PixelPerfect;
    root->GetComponent<UIRoot>()->UpdateScale();
    panel = &root->AddComponent<UIPanel>();

    camera = &UITools::AddChild(*root, "UICamera").AddComponent<Camera>();
    camera->orthographic = true;
    camera->orthographic_size = 1;
    camera->near_clip = -10;
    camera->far_clip = 10;
    camera->culling_mask = 1 << kUILayer;
    camera->object().AddComponent<UICamera>();
  }

  // A `T` on a new object, under the root unless `parent` is given.
  template <class T>
  T& Add(std::string name, Vector2 position = {}, SceneObject* parent = nullptr) {
    SceneObject& object = UITools::AddChild(parent ? *parent : *root, std::move(name));
    object.transform().SetLocalPosition({position, 0});
    return object.AddComponent<T>();
  }

  // A white rectangle with a collider.
  UITexture& AddBox(std::string name, Vector2 position = {}, Vector2 size = Vector2(100),
                    SceneObject* parent = nullptr) {
    UITexture& box = Add<UITexture>(std::move(name), position, parent);
    box.SetMainTexture(&Texture::White());
    box.SetDimensions(int(size.x), int(size.y));
    UITools::AddWidgetCollider(box.object());
    return box;
  }

  UIPanel& AddClipPanel(std::string name, Vector2 position, Vector2 size,
                        SceneObject* parent = nullptr) {
    UIPanel& clip = Add<UIPanel>(std::move(name), position, parent);
    clip.clipping = UIPanel::Clipping::SoftClip;
    clip.SetRect(0, 0, size.x, size.y);
    clip.SetDepth(clip.parent_panel()->depth() + 1);
    return clip;
  }

  // An instance of the template under the root, where the template puts it.
  SceneObject& Build(std::string_view json, const AssetResolver& find_asset = {}) {
    SceneObject& made = Instantiate(ParseTemplate(json, find_asset), &root->transform());
    made.SetLayerWithDescendants(kUILayer);
    return made;
  }

  Vector2 ToScreen(Vector2 point) const {
    return Vector2(camera->WorldToScreenPoint(root->transform().TransformPoint({point, 0})));
  }
  Color ColorAt(const Picture& picture, Vector2 point) const {
    Vector2 pixel = glm::round(ToScreen(point));
    return picture.At(int(pixel.x), int(pixel.y));
  }

  void MoveMouse(Vector2 point) {
    Input::Inject::MouseMove(glm::round(ToScreen(point)));
    Step();
  }
  void PressAt(Vector2 point) {
    MoveMouse(point);
    Input::Inject::MouseButton(0, true);
    Step();
  }
  void Release() {
    Input::Inject::MouseButton(0, false);
    Step();
  }
  void ClickAt(Vector2 point) {
    PressAt(point);
    Release();
  }
  // Clicks the object whose path ends in `path`; false when no pointer can reach one.
  [[nodiscard]] bool Click(std::string_view path) {
    Step();
    std::optional<Vector2> point = UITools::FindClickPoint(path);
    if (point) Input::Inject::Click(*point);
    Step(2);
    return point.has_value();
  }

  // Presses and moves over some frames, and is still pressing afterwards.
  void Pull(Vector2 from, Vector2 to, int frames = 5) {
    PressAt(from);
    for (int i = 1; i <= frames; ++i) MoveMouse(Lerp(from, to, float(i) / float(frames)));
  }
  // A drag that comes to a halt before it lets go, and one that does not.
  void Drag(Vector2 from, Vector2 to) {
    Pull(from, to);
    StepFor(1);
    Release();
  }
  void Flick(Vector2 from, Vector2 to) {
    Pull(from, to);
    Release();
  }

  Ref<SceneObject> root;
  Ref<UIPanel> panel;
  Ref<Camera> camera;
};

MATCHER_P2(IsAt, x, y, "") {
  *result_listener << "at " << arg.x << ", " << arg.y;
  return glm::distance(Vector2(arg), Vector2(x, y)) < 0.05f;
}

MATCHER_P4(IsRect, x, y, width, height, "") {
  *result_listener << "at " << arg.x << ", " << arg.y << ", " << arg.width << " x " << arg.height;
  return glm::distance(Vector4(arg.x, arg.y, arg.width, arg.height), Vector4(x, y, width, height)) <
         0.05f;
}

}  // namespace skiff
