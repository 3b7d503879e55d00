// Keeps the list of a model's materials, and sets shader properties and fades on all of them.
#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/render/renderer.h"

namespace skiff {

class RenderObjectHandler final : public Component {
 public:
  using Action = std::function<void(Material&)>;

  static constexpr int flagShadowHeight = 1;
  static constexpr int flagMatColor = 2;
  static constexpr int flagOutline = 4;

  // The handlers that are awake, by instance id.
  static std::map<int, Ref<RenderObjectHandler>>& batchObjs();
  static RenderObjectHandler* GetBatchObject(int id);

  // These values also go to every material that joins the list later.
  void SetShadowHeight(float height);
  void SetMatColor(Color color);
  void SetOutline(float outline);
  void UpdateMatValue(Material& mat) const;

  void SetMats(const Renderer::Materials& mats);
  void SetMatsColor(std::string_view k, Color color);
  void SetMatsFloat(std::string_view k, float v);
  void SetMatsInt(std::string_view k, int v);
  void SetMatsVector(std::string_view k, Vector4 v);

  void DoMatsAction(const Action& action);
  void PushMatsAction(Action action) { actionList.push_back(std::move(action)); }
  // Runs the queued actions on each material in turn, and empties the queue.
  void DoMatsActionList();

  void AddRenderObj(Renderer& rend);
  void DelRenderObj(Renderer& rend, int ori_mat_cnt);
  void RenderAddMat(Renderer* rend, Material* mat);
  // These two destroy the materials that they take off the renderer.
  void RenderResizeMatCnt(Renderer& rend, int cnt);
  void RenderDelMat(Renderer& rend, std::string_view name);

  // On the materials whose name contains `name`.
  void FadeShow(std::string_view name, float time) { Fade(name, time, 0, 1); }
  void FadeHide(std::string_view name, float time) { Fade(name, time, 1, 0); }

  int setflag = 0;  // which of the three values below have been set
  float _shadowHeight = 0;
  Color _matColor;
  float _outline = 0;
  Renderer::Materials matList;
  std::vector<Action> actionList;
  bool isIndependentUpdate = false;  // fades run on unscaled time

 protected:
  void OnWake() override;
  void OnDestroy() override;

 private:
  void List(Material& mat);
  void Unlist(Material* mat);
  void Fade(std::string_view name, float time, float from, float to);
};

}  // namespace skiff
