#include "engine/base/files.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/null/null_device.h"
#include "figures/figure.h"
#include "toolkit/input/ui_camera.h"
#include "toolkit/layout/ui_root.h"
#include "toolkit/scrolling/ui_scroll_view.h"
#include "toolkit/text/fonts/font.h"
#include "toolkit/text/ui_label.h"
#include "toolkit/ui_tools.h"
#include "toolkit/widgets/ui_sprite.h"

namespace skiff {
namespace {

// 1,000 widgets under the mouse: a scrolling list of 500 sliced sprites, each with a collider, a
// depth of its own and a label.
class List {
 public:
  List() {
    SceneObject& root = SceneObject::New("UIRoot");
    root.AddComponent<UIRoot>();
    Camera& camera = UITools::AddChild(root).AddComponent<Camera>();
    camera.orthographic = true;
    camera.orthographic_size = 1;
    camera.near_clip = -10;
    camera.object().AddComponent<UICamera>();

    UIPanel& panel = UITools::AddChild(root).AddComponent<UIPanel>();
    panel.clipping = UIPanel::Clipping::SoftClip;
    panel.Stretch();
    view = &panel.object().AddComponent<UIScrollView>();

    UIAtlas& atlas = root.AddComponent<UIAtlas>();
    auto frame = std::make_shared<UISpriteData>();
    frame->width = frame->height = 16;
    frame->border = Vector4(4);
    atlas.SetTexture(&Create<Texture>(16, 16));
    atlas.SetSprites({frame});
    Font& font = Create<Font>(ReadFile(SKIFF_DEFAULT_FONT));
    for (int row = 0; row < kRows; ++row) AddRow(row, atlas, font);

    Input::Inject::MouseMove({640, 360});
    for (int i = 0; i < 5; ++i) Step();
  }

  void Step() { engine_.Step(); }

  void RebuildEverything() {
    for (UIWidget* widget : widgets_) widget->MarkAsChanged();
    UIPanel::RebuildAllPanel();
    Step();
  }

  // How many meshes a frame with `change` in it rewrites.
  double MeshesRewrittenBy(const std::function<void()>& change) {
    std::vector<std::pair<Mesh*, uint32_t>> before;
    for (const auto& call : NullDevice::LastFrame())
      before.emplace_back(call.mesh, call.mesh->version());
    change();
    Step();
    return double(std::ranges::count_if(
        before, [](auto mesh) { return mesh.first->version() != mesh.second; }));
  }

  UIScrollView* view = nullptr;
  std::vector<UILabel*> labels;

 private:
  static constexpr int kRows = 500;

  void AddRow(int row, UIAtlas& atlas, Font& font) {
    UISprite& sprite = UITools::AddWidget<UISprite>(view->object(), row);
    sprite.transform().SetLocalPosition({0, 300 - 40 * row, 0});
    sprite.SetAtlas(&atlas);
    sprite.SetType(UISprite::Type::Sliced);
    sprite.SetDimensions(400, 40);
    UITools::AddWidgetCollider(sprite.object());

    UILabel& label = UITools::AddWidget<UILabel>(sprite.object(), kRows);
    label.SetTrueTypeFont(&font);
    label.SetDimensions(380, 30);
    label.SetText("Player " + std::to_string(row) + ", level 12");
    labels.push_back(&label);
    widgets_.insert(widgets_.end(), {&sprite, &label});
  }

  Engine engine_;
  std::vector<UIWidget*> widgets_;
};

const Figure kIdleAllocations("1,000 widgets, allocations of an idle frame", AtMost(0), [] {
  List list;
  return AllocationsOf([&] { list.Step(); });
});

const Figure kIdleMeshes("1,000 widgets, meshes rewritten by an idle frame", AtMost(0),
                         [] { return List().MeshesRewrittenBy([] {}); });

const Figure kScrollMeshes("1,000 widgets, meshes rewritten by scrolling", AtMost(0), [] {
  List list;
  return list.MeshesRewrittenBy([&] { list.view->MoveRelative({0, 12.3f, 0}); });
});

const Figure kDrawCalls("500 sprites of one atlas at neighbouring depths, draw calls", AtMost(1),
                        [] {
                          List list;
                          for (UILabel* label : list.labels) label->SetEnabled(false);
                          list.Step();
                          return double(NullDevice::LastFrame().size());
                        });

// The text changes its length each time, so the rest of its batch has to move.
const Figure kOneLabel("1,000 widgets, frame with one label changed / full rebuild", AtMost(0.1),
                       [] {
                         List list;
                         bool longer = false;
                         return TimeRatio(
                             [&] {
                               list.labels[250]->SetText(
                                   (longer = !longer) ? "Player 250, level 100" : "Away");
                               list.Step();
                             },
                             [&] { list.RebuildEverything(); }, 100);
                       });

const Figure kIdle("1,000 widgets, idle frame / full rebuild", NoTarget(), [] {
  List list;
  return TimeRatio([&] { list.Step(); }, [&] { list.RebuildEverything(); }, 100);
});

const Figure kScroll("1,000 widgets, scrolling frame / full rebuild", NoTarget(), [] {
  List list;
  return TimeRatio(
      [&] {
        list.view->MoveRelative({0, 1.5f, 0});
        list.Step();
      },
      [&] { list.RebuildEverything(); }, 100);
});

}  // namespace
}  // namespace skiff
