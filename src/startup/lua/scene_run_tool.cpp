/*
 * Describes the scene tool and its item record to the reflection system, pairing each name with a
 * member.
 */
#include "startup/host/scene_run_tool.h"

#include "engine/reflect/describe.h"

namespace skiff {
namespace {

// Has no `Component` base, being a plain shared record.
const auto kSceneRunToolInfo =
    Describe<SceneRunToolInfo>("SceneRunToolInfo", "An item of a development scene.")
        .Stored("pos", &SceneRunToolInfo::pos)
        .Stored("path", &SceneRunToolInfo::path)
        .Stored("offset", &SceneRunToolInfo::offset);

// A new `speed` is noticed on the next frame, by comparison with the last one sent. `mapId` and
// `itemLen` are read only in `Test`, so changing them takes another call.
const auto kSceneRunTool =
    Describe<SceneRunTool, Component>(
        "SceneRunTool", "Drives a development scene through the global table \"testmain\".")
        .Stored("mapId", &SceneRunTool::mapId)
        .Stored("itemLen", &SceneRunTool::itemLen)
        .Stored("speed", &SceneRunTool::speed)
        .Doc("After `Test`, each change goes to testmain.SetSceneRunSpeed.")
        .Stored("effectSerial1", &SceneRunTool::effectSerial1)
        .Stored("effectSerial2", &SceneRunTool::effectSerial2)
        .Method("Test()", &SceneRunTool::Test)
        .Doc("Calls AddScene, SetSceneItemLen, SetSceneRunSpeed and StartTestScene.")
        .Method("OutPut()", &SceneRunTool::OutPut);

}  // namespace
}  // namespace skiff
