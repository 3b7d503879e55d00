/*
 * Resolves a view to its scene object for the BaseViewExt helpers, with an error text that tells a
 * missing view from one whose object is gone.
 */
#include "ui/views/base_view.h"

#include "core/log/game_debuger.h"

namespace skiff {

SceneObject* BaseViewExt::ObjectOf(const BaseView* view, std::string_view operation) {
  if (!BaseView::IsViewDestroy(view)) return view->gameObject;
  GameDebuger::LogError(std::string(operation) + (view
                                                      ? " failed for null == pBaseView.gameObject !"
                                                      : " failed for null == pBaseView !"));
  return nullptr;
}

}  // namespace skiff
