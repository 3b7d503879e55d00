/*
 * Holds the materials of a model in `matList` and writes shader properties to them together. Three
 * values are also kept in fields, each with a bit in `setflag`, and `List` applies them to a
 * material that joins later. Materials come in through `SetMats`, `AddRenderObj` or
 * `RenderAddMat`, and are unlisted before this code destroys them, so that the list keeps no
 * pointer to them. Awake handlers can be looked up by instance id.
 */
#include "scene/render/render_object_handler.h"

#include <utility>

#include "engine/base/slot.h"
#include "engine/base/text.h"
#include "engine/tween/tweens.h"
#include "scene/render/material_utils.h"

namespace skiff {
namespace {

constexpr std::string_view kShadowHeight = "_Terrain";
constexpr std::string_view kColor = "_ColorAlpha";
constexpr std::string_view kOutline = "_Outline";
constexpr std::string_view kAlpha = "_Alpha";

struct Handlers {
  std::map<int, Ref<RenderObjectHandler>> by_id;
};

}  // namespace

std::map<int, Ref<RenderObjectHandler>>& RenderObjectHandler::batchObjs() {
  return Slot<Handlers>().by_id;
}

RenderObjectHandler* RenderObjectHandler::GetBatchObject(int id) {
  auto found = batchObjs().find(id);
  return found == batchObjs().end() ? nullptr : found->second.get();
}

void RenderObjectHandler::SetShadowHeight(float height) {
  // Kept as well as written, so that `UpdateMatValue` can repeat it on a material listed later.
  _shadowHeight = height;
  setflag |= flagShadowHeight;
  SetMatsFloat(kShadowHeight, height);
}

void RenderObjectHandler::SetMatColor(Color color) {
  _matColor = color;
  setflag |= flagMatColor;
  SetMatsColor(kColor, color);
}

void RenderObjectHandler::SetOutline(float outline) {
  _outline = outline;
  setflag |= flagOutline;
  SetMatsFloat(kOutline, outline);
}

void RenderObjectHandler::UpdateMatValue(Material& mat) const {
  // A bit that is not set leaves the material's own value alone: with `setflag` 5, height and
  // outline are written and the colour is not.
  if (setflag & flagShadowHeight) mat.SetFloat(kShadowHeight, _shadowHeight);
  if (setflag & flagMatColor) mat.SetColor(kColor, _matColor);
  if (setflag & flagOutline) mat.SetFloat(kOutline, _outline);
}

void RenderObjectHandler::SetMats(const Renderer::Materials& mats) {
  matList = mats;
  DoMatsAction([this](Material& mat) { UpdateMatValue(mat); });
}

void RenderObjectHandler::SetMatsColor(std::string_view k, Color color) {
  for (Material* mat : matList) {
    if (mat) mat->SetColor(k, color);
  }
}

void RenderObjectHandler::SetMatsFloat(std::string_view k, float v) {
  for (Material* mat : matList) {
    if (mat) mat->SetFloat(k, v);
  }
}

void RenderObjectHandler::SetMatsInt(std::string_view k, int v) { SetMatsFloat(k, float(v)); }

void RenderObjectHandler::SetMatsVector(std::string_view k, Vector4 v) {
  for (Material* mat : matList) {
    if (mat) mat->SetVector(k, v);
  }
}

void RenderObjectHandler::DoMatsAction(const Action& action) {
  if (!action) return;
  // Goes over a copy, since an action may add to or take from `matList`, which would upset a loop
  // over the list itself.
  for (Material* mat : Renderer::Materials(matList)) {
    if (mat) action(*mat);
  }
}

void RenderObjectHandler::DoMatsActionList() {
  // The queue is emptied before the first action runs, so an action pushed by another waits for
  // the next call. With no materials listed, the queued actions are dropped unrun.
  DoMatsAction([actions = std::exchange(actionList, {})](Material& mat) {
    for (const Action& action : actions) {
      if (action) action(mat);
    }
  });
}

void RenderObjectHandler::AddRenderObj(Renderer& rend) {
  for (Material* mat : rend.OwnMaterials()) {
    // Materials already listed are skipped, so adding a renderer twice does not list them twice.
    if (mat && std::find(matList.begin(), matList.end(), mat) == matList.end()) List(*mat);
  }
}

void RenderObjectHandler::DelRenderObj(Renderer& rend, int ori_mat_cnt) {
  // The materials past `ori_mat_cnt` are destroyed; those left on the renderer are then only
  // unlisted.
  RenderResizeMatCnt(rend, ori_mat_cnt);
  for (Material* mat : rend.shared_materials()) Unlist(mat);
}

void RenderObjectHandler::RenderAddMat(Renderer* rend, Material* mat) {
  if (rend && mat) List(Utils::RenderAddMat(*rend, *mat));
}

void RenderObjectHandler::RenderResizeMatCnt(Renderer& rend, int cnt) {
  for (Material* mat : Utils::RenderResizeMatCnt(rend, cnt).value_or(Renderer::Materials())) {
    Unlist(mat);
    Destroy(mat);
  }
}

void RenderObjectHandler::RenderDelMat(Renderer& rend, std::string_view name) {
  bool had_materials = !matList.empty();
  Renderer::Materials kept;
  for (Material* mat : rend.OwnMaterials()) {
    if (!mat || !Contains(mat->name(), name)) {
      kept.push_back(mat);
    } else if (had_materials) {
      Unlist(mat);
      Destroy(mat);
    }
  }
  rend.SetMaterials(std::move(kept));
}

void RenderObjectHandler::OnWake() { batchObjs()[instance_id()] = this; }

void RenderObjectHandler::OnDestroy() { batchObjs().erase(instance_id()); }

void RenderObjectHandler::List(Material& mat) {
  UpdateMatValue(mat);
  matList.push_back(&mat);
}

void RenderObjectHandler::Unlist(Material* mat) {
  // Null entries go out along with `mat`.
  std::erase_if(matList, [mat](Material* listed) { return !listed || listed == mat; });
}

void RenderObjectHandler::Fade(std::string_view name, float time, float from, float to) {
  DoMatsAction([&](Material& mat) {
    if (!Contains(mat.name(), name)) return;
    Tweens::Kill(mat);
    // Without a positive time the end value is set at once and no tween starts: `FadeShow` with 0
    // writes 1, while with 0.5 it writes 0 and rises to 1 over that time.
    mat.SetFloat(kAlpha, time > 0 ? from : to);
    if (time <= 0) return;
    Tweens::FromTo(mat, from, to, time, [&mat](float alpha) { mat.SetFloat(kAlpha, alpha); },
                   {.ease = Ease::Linear, .unscaled = isIndependentUpdate});
  });
}

}  // namespace skiff
