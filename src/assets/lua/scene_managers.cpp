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
        .Doc("It is called with \"complete\" whenever a scene has loaded.")
        .Method("LoadScene(sceneName, additive)", &SceneManagers::LoadScene)
        .Doc("Loads \"Scene/NAME/Scene/NAME.scene\", without the bundles that it depends on.")
        .Method("IsLoadScene(sceneName)", &SceneManagers::IsLoadScene)
        .Method("SetActiveScene(sceneName)", &SceneManagers::SetActiveScene)
        .Method("UnloadSceneAsync(sceneName)", &SceneManagers::UnloadSceneAsync)
        .Method("UnLoadAllUnActiveSceneAsync()", &SceneManagers::UnLoadAllUnActiveSceneAsync)
        .Method("OnDestroy()", &SceneManagers::OnDestroy)
        .Doc("Lets go of the callback.");

}  // namespace

}  // namespace skiff::AssetPipeline
