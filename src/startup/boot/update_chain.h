// The second half of start-up: from the check-out of the package's content, through the CDN update
// where one is due, to the root UI object with the Lua host on it. The steps belong to no object,
// since the GM update runs some of them again at any later time.
#pragma once

namespace skiff {

class SceneObject;

namespace UpdateChain {

// The whole chain; from the version record on; from the resource patch on.
void CheckUpdate();
void StartUpdateAsset();
void UpdateGameRes();

// Null until the chain has ended.
SceneObject* GameRoot();

}  // namespace UpdateChain
}  // namespace skiff
