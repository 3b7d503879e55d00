/*
 * Describes the actor components to the scripts, each through a chain of calls that builds one
 * constant. The strings hold the names and parameter lists that scripts see, and the member
 * pointers and lambdas beside them hold what is reached, so a C++ member can be renamed without
 * touching scripts as long as its string stays. A Doc belongs to the entry just before it, so a
 * new entry must not come between the two.
 */
#include "engine/lua/navigation.h"
#include "engine/reflect/describe.h"
#include "scene/actors/model_event_handler.h"
#include "scene/actors/nav_mesh_agent_move_handler.h"
#include "scene/actors/scene_object_container.h"
#include "scene/actors/walker_event_handler.h"

namespace skiff {
namespace {

using MoveHandler = NavMeshAgentMoveHandler;

// The callbacks follow the frames of a move: for one ordered in frame 10 that arrives in frame 14,
// `onStart` comes in frame 11 and `onUpdate` in frames 12 to 14.
const auto kMoveHandler =
    Describe<MoveHandler, Component>("NavMeshAgentMoveHandler",
                                     "Moves the NavMeshAgent of its object, and reports on that.")
        .Property("navMeshAgent", &MoveHandler::navMeshAgent)
        .Property("moving", &MoveHandler::moving)
        .Property("waitAFrame", &MoveHandler::waitAFrame)
        .Property("onStart", &MoveHandler::onStart)
        .Doc("Called in the frame after a move is ordered.")
        .Property("onUpdate", &MoveHandler::onUpdate)
        .Doc("Called in each later frame of the move, that of arrival included.")
        .Property("onFinish", &MoveHandler::onFinish)
        .Method("SetDestination(target)", &MoveHandler::SetDestination)
        .Method("StopMove()", &MoveHandler::StopMove)
        .Doc("Without `onFinish`.")
        .Method("SimplePoint(sourcePoint, hit, distance)",
                [](MoveHandler&, Vector3 point, const Value&, float distance) {
                  // The hit goes back as the second result. The parameter in its place is ignored
                  // and only keeps `distance` third in the argument list. With no point in reach,
                  // the pair is false and an empty optional.
                  auto hit = MoveHandler::SimplePoint(point, distance);
                  return std::pair(hit.has_value(), hit);
                })
        .Doc("Whether area 0 has a point within `distance`, and the nearest. Pass nil for `hit`.");

// An `area` of 0.9 watches from 0.1 to 0.9 of the view on both axes, so an object counts as gone
// shortly before it reaches the edge. An `area` of 1.2 watches from -0.2 to 1.2, which takes in a
// margin outside the view.
const auto kWalkerEventHandler =
    Describe<WalkerEventHandler, Component>(
        "WalkerEventHandler",
        "Reports (id, visible) to the global event callback when its object enters or leaves a "
        "region of a camera's view.")
        .Stored("eventid", &WalkerEventHandler::eventid)
        .Stored("gameCamera", &WalkerEventHandler::gameCamera)
        .Stored("minX", &WalkerEventHandler::minX)
        .Stored("maxX", &WalkerEventHandler::maxX)
        .Stored("minY", &WalkerEventHandler::minY)
        .Stored("maxY", &WalkerEventHandler::maxY)
        .Property("isVisible", &WalkerEventHandler::isVisible)
        .Method("StartCheckVisible(id, area, camera)", &WalkerEventHandler::StartCheckVisible)
        .Doc(
            "Watches from 1 - `area` to `area` on both viewport axes. Reports at once, and after "
            "that only under an id above 0.")
        .Method("StopCheckVisible()", &WalkerEventHandler::StopCheckVisible);

// Has one action for each of the two changes, set on the component itself, where
// WalkerEventHandler reports both through the global callback with an id and a flag.
const auto kModelEventHandler =
    Describe<ModelEventHandler, Component>(
        "ModelEventHandler", "Acts when the renderer of its object comes into view or leaves it.")
        .Property("visibleAction", &ModelEventHandler::visibleAction)
        .Property("invisibleAction", &ModelEventHandler::invisibleAction)
        .Property("isVisible", &ModelEventHandler::isVisible);

const auto kSceneObjectIndex =
    Describe<SceneObjectIndex>("SceneObjectIndex", "An entry of a SceneObjectContainer.")
        .Stored("id", &SceneObjectIndex::id)
        .Stored("gameObject", &SceneObjectIndex::gameObject);

// An id stands for one object. Since Add may destroy the object it replaces at once, a script that
// passes `destoryOld` must not go on using the old one after the call.
const auto kSceneObjectContainer =
    Describe<SceneObjectContainer, Component>("SceneObjectContainer",
                                              "Numbers the parts of a template.")
        .Stored("objectArray", &SceneObjectContainer::objectArray)
        .Method("Get(id)", &SceneObjectContainer::Get)
        .Method("GetAll()", &SceneObjectContainer::GetAll)
        .Method("Add(key, object, destoryOld)", &SceneObjectContainer::Add)
        .Doc("Takes the place of the object with that id, which it may destroy at once.");

}  // namespace
}  // namespace skiff
