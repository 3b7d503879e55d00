#include "assets/loading/scene_managers.h"

#include "engine/reflect/describe.h"

namespace skiff::AssetPipeline {

namespace {

const auto kSceneManagers =
    Describe<SceneManagers, Component>("SceneManagers", "Loads, activates and unloads scenes.")
        .Property("callBack", &SceneManagers::callBack)
        .Stored("scenePath", &SceneManagers::scenePath)
        .Property("async", &SceneManagers::async)
        .Method("SetCallBack(callBack)", &SceneManagers::SetCallBack)
        .ExactCount()
        .Doc("It is called with \"complete\" whenever a scene has loaded.")
        .Method("LoadScene(sceneName, additive)", &SceneManagers::LoadScene)
        .ExactCount()
        .Doc("Loads \"Scene/NAME/Scene/NAME.scene\", without the bundles that it depends on.")
        .Method("IsLoadScene(sceneName)", &SceneManagers::IsLoadScene)
        .ExactCount()
        .Method("SetActiveScene(sceneName)", &SceneManagers::SetActiveScene)
        .ExactCount()
        .Method("UnloadSceneAsync(sceneName)", &SceneManagers::UnloadSceneAsync)
        .ExactCount()
        .Method("UnLoadAllUnActiveSceneAsync()", &SceneManagers::UnLoadAllUnActiveSceneAsync)
        .ExactCount()
        .Method("OnDestroy()", &SceneManagers::OnDestroy)
        .ExactCount()
        .Doc("Lets go of the callback.");

}  // namespace

}  // namespace skiff::AssetPipeline
