// Freeing loaded assets that nothing uses. One that is asked for again is decoded again.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/content/async_operation.h"
#include "engine/scene/object.h"

namespace skiff {

// Notes an asset that may be freed once it is unused, with the assets that its file refers to.
void TrackAsset(Object& asset, std::vector<Ref<Object>> references);

// Exempts an asset, and all that it reaches, from `UnloadUnusedAssets`.
void KeepAsset(Object& asset);
bool IsKeptAsset(const Object& asset);

// Destroys one asset. Throws for a component, and for a scene object other than a bundle's
// template.
void UnloadAsset(Object& asset);

// At the start of the next frame, destroys the tracked assets that cannot be reached from a scene
// object, a kept asset or `also_used`. The search follows hierarchies, stored properties, the
// textures of materials, and the references in an asset's file.
std::shared_ptr<AsyncOperation> UnloadUnusedAssets(
    std::function<std::vector<Object*>()> also_used = nullptr);

}  // namespace skiff
