#include <fmt/core.h>

#include <cmath>
#include <stdexcept>

#include "engine/engine.h"
#include "engine/render/camera.h"
#include "figures/figure.h"
#include "toolkit/ui_tools.h"
#include "toolkit/widgets/ui_texture.h"
#include "ui/lists/vertical_loop_grid_control.h"
#include "ui/lists/vertical_loop_table_control.h"

namespace skiff {
namespace {

constexpr int kFew = 100;
constexpr int kMany = 1'000'000;
constexpr float kRow = 40;

// One list, ten rows high, whose count can be changed.
class Bench {
 public:
  enum Kind { kGrid, kTable };

  explicit Bench(Kind kind) : deepest_row_(kind == kTable ? 5000 : kMany) {
    SceneObject& root = SceneObject::New("UIRoot");
    root.AddComponent<Camera>().orthographic = true;
    UIPanel& panel = UITools::AddChild(root).AddComponent<UIPanel>();
    panel.clipping = UIPanel::Clipping::SoftClip;
    panel.SetRect(0, -5 * kRow, 200, 10 * kRow);
    UITexture& item = UITools::AddWidget<UITexture>(root);
    item.SetMainTexture(&Texture::White());
    item.SetHeight(int(kRow));
    item.object().SetActive(false);

    SceneObject& content = UITools::AddChild(panel.object());
    list_ = kind == kGrid ? &AddGrid(content) : &AddTable(content);
    // A table stacks its first row below its top, a grid centres it there.
    if (kind == kTable) {
      float gap = content.GetComponent<UITable>()->padding.y;
      first_row_ = -(gap + kRow / 2);
      pitch_ += gap;
    }
    list_->ItemGameObject = &item.object();
    list_->ScrollViewPanel = &panel;
    list_->ScrollView = &panel.object().AddComponent<LoopScrollView>();
    list_->ScrollView->movement = UIScrollView::Movement::Vertical;
    list_->UpdateItemLua = [](SceneObject& filled, int index, int) {
      filled.GetComponent<UITexture>()->SetColor({float(index % 7) / 7, 1, 1});
    };
  }

  // Goes to the middle, and a unit further; a table, which passes every item on its way, only some
  // thousand rows in.
  void Count(int total) {
    list_->ResetCount(total);
    for (int step = 0; step < 3; ++step) {
      clock_->Advance(0.02);
      engine_.Step();
    }
    int rows = std::min(total / 2 - 20, deepest_row_);
    list_->ScrollView->MoveRelative({0, float(rows) * kRow, 0});
    list_->ScrollView->MoveRelative({0, 1, 0});
    scrolled_ = rows * double(kRow) + 1;
    engine_.Step();
  }

  // Each step is a frame that recycles a row.
  void ScrollToAndFro() {
    for (int step = 0; step < 2000; ++step) {
      float move = step / 25 % 2 ? -kRow : kRow;
      list_->ScrollView->MoveRelative({0, move, 0});
      scrolled_ += move;
      engine_.Step();
      CheckRows();
    }
  }

  // Each row that shows is where the distance scrolled puts it, however far down the list.
  void CheckRows() const {
    for (size_t slot = 0; slot < list_->Items().size(); ++slot) {
      const SceneObject* item = list_->Items()[slot].get();
      if (!item || !item->active()) continue;
      int64_t index = list_->ItemsObjPos()[slot];
      double expected = scrolled_ + first_row_ - double(index) * pitch_;
      double actual = item->transform().position().y;
      if (std::abs(actual - expected) > 0.01) {
        throw std::logic_error(fmt::format("Row {} is at {}, not at {}.", index, actual, expected));
      }
    }
  }

 private:
  static LoopList& AddGrid(SceneObject& content) {
    auto& list = content.AddComponent<VerticalLoopGridControl>();
    list.Grid = &content.AddComponent<UIGrid>();
    list.Grid->maxPerLine = 1;
    list.Grid->cellHeight = kRow;
    return list;
  }
  static LoopList& AddTable(SceneObject& content) {
    auto& list = content.AddComponent<VerticalLoopTableControl>();
    list.Table = &content.AddComponent<UITable>();
    list.ItemMinLength = kRow;
    return list;
  }

  EngineOptions Options() const {
    EngineOptions options;
    options.clock = clock_;
    return options;
  }

  std::shared_ptr<ManualClock> clock_ = std::make_shared<ManualClock>();
  Engine engine_{Options()};
  LoopList* list_ = nullptr;
  int deepest_row_;
  // Where the middle of each row belongs before scrolling, and how far apart they are.
  float first_row_ = 0;
  float pitch_ = kRow;
  double scrolled_ = 0;
};

// The best of each, in turns; counting is not timed.
double StepRatio(Bench::Kind kind) {
  Bench bench(kind);
  auto seconds_at = [&](int total) {
    bench.Count(total);
    return SecondsOf([&] { bench.ScrollToAndFro(); });
  };
  double many = seconds_at(kMany);
  double few = seconds_at(kFew);
  for (int round = 1; round < 30; ++round) {
    many = std::min(many, seconds_at(kMany));
    few = std::min(few, seconds_at(kFew));
  }
  return many / few;
}

double ExtraObjects(Bench::Kind kind) {
  auto objects_at = [kind](int total) {
    Bench bench(kind);
    bench.Count(total);
    bench.ScrollToAndFro();
    return double(AllObjects().size());
  };
  return objects_at(kMany) - objects_at(kFew);
}

const Figure kGridStep("grid scroll step, 1,000,000 / 100 items", AtMost(1.1),
                       [] { return StepRatio(Bench::kGrid); });
const Figure kGridObjects("grid objects alive, 1,000,000 - 100 items", AtMost(0),
                          [] { return ExtraObjects(Bench::kGrid); });
const Figure kTableStep("table scroll step, 1,000,000 / 100 items", AtMost(1.1),
                        [] { return StepRatio(Bench::kTable); });
const Figure kTableObjects("table objects alive, 1,000,000 - 100 items", AtMost(0),
                           [] { return ExtraObjects(Bench::kTable); });

}  // namespace
}  // namespace skiff
