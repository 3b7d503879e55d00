// Small operations on the toolkit's controls, panels and grids. Given null, each does nothing.
#pragma once

#include <functional>

#include "engine/reflect/callback.h"
#include "engine/scene/scene_object.h"

namespace skiff {

class UIButton;
class UIGrid;

namespace UIButtonExtension {

// Makes it the button's only click callback.
void SetClickHandler(UIButton* button, const Callback& callback);
void RemoveClickHandler(UIButton* button, const Callback& callback);

}  // namespace UIButtonExtension

// These look at `go` and all below it, active or not.
namespace UIHelper {

// Empties the click lists of buttons, and the change lists of toggles and sliders.
void RemoveMirelEvent(const SceneObject* go);
// The greatest depth of a panel; 0 without one.
int GetMaxDepthWithPanelAndWidget(const SceneObject* go);

}  // namespace UIHelper

namespace UIWidgetContainerExtension {

// Shows and fills the grid's first `dataLength` children in order, hides the rest, and repositions.
void UpdateCellsWithFixGO(UIGrid* grid, int dataLength,
                          const std::function<void(SceneObject& cell, int index)>& updateCell);

}  // namespace UIWidgetContainerExtension

}  // namespace skiff
