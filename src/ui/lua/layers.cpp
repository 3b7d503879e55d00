#include "engine/reflect/describe.h"
#include "ui/layers/layer_manager.h"

namespace skiff {
namespace {

const auto kLayerManager = Describe<LayerManager, Component>(
    "LayerManager", "Belongs on the root UI object, above \"UIRoot/UITipsRoot\".");

}  // namespace
}  // namespace skiff
