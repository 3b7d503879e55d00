/*
 * Exposes the walkable surface and the agents that move over it, and turns a found mesh point into
 * a table. The usual course is to set up a surface, give an agent a destination, then watch its
 * path through read-only properties.
 */
#include "engine/lua/navigation.h"

#include "engine/navigation/nav_mesh_agent.h"
#include "engine/reflect/describe.h"

namespace skiff {

// One way only: scripts receive hits but cannot pass one back as a `NavMeshHit`.
Value Converter<NavMeshHit>::To(const NavMeshHit& hit) {
  Table table;
  table.Add("position", ToValue(hit.position));
  table.Add("distance", ToValue(hit.distance));
  return ToValue(std::move(table));
}

namespace {

// The settings have no setters that could start a rebuild, so a change after the first build needs
// a call to `Build`. `area` is a bit number, not a mask: area 2 is matched by the mask value 4.
// With a `cellSize` of 0.25, the limit of 1,024 cells makes a surface at most 256 units across.
const auto kNavMeshSurface =
    Describe<NavMeshSurface, Component>(
        "NavMeshSurface",
        "Makes the box colliders on and below its object into ground for agents. The mesh is "
        "built when it is first needed.")
        .Stored("agentRadius", &NavMeshSurface::agent_radius)
        .Stored("agentHeight", &NavMeshSurface::agent_height)
        .Stored("agentClimb", &NavMeshSurface::agent_climb)
        .Doc("The highest step.")
        .Stored("agentSlope", &NavMeshSurface::agent_slope)
        .Doc("The steepest ground, in degrees.")
        .Stored("cellSize", &NavMeshSurface::cell_size)
        .Doc("How closely the mesh follows edges. A surface is at most 1,024 cells across.")
        .Stored("area", &NavMeshSurface::area)
        .Doc("Its bit in area masks, from 0.")
        .Method("Build()", &NavMeshSurface::Build)
        .Doc("Builds the mesh anew, after the colliders or settings have changed.");

const auto kNavMeshAgent =
    Describe<NavMeshAgent, Component>("NavMeshAgent", "Walks its object over a NavMeshSurface.")
        .Stored("speed", &NavMeshAgent::speed)
        .Stored("angularSpeed", &NavMeshAgent::angular_speed)
        .Doc("In degrees a second.")
        .Stored("stoppingDistance", &NavMeshAgent::stopping_distance)
        .Doc("It halts, and keeps its path, once less than this is left of the way.")
        .Property("isOnNavMesh", &NavMeshAgent::is_on_nav_mesh)
        .Property("hasPath", &NavMeshAgent::has_path)
        .Property("pathEndPosition", &NavMeshAgent::path_end)
        .Property("remainingDistance", &NavMeshAgent::remaining_distance)
        .Property("velocity", &NavMeshAgent::velocity)
        .Method("SetDestination(target)", &NavMeshAgent::SetDestination)
        .Doc("Heads for the nearest point that it can get to. False while it is on no mesh.")
        .Method("ResetPath()", &NavMeshAgent::ResetPath);

}  // namespace
}  // namespace skiff
