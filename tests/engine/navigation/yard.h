// A fixture with a walkable yard, from -10 to 10 on x and z with its ground at y = 0. A block
// stands in the middle, from -2 to 2. The scripts' `agent` is at (-6, 0, 0), and walks 4 a second.
#pragma once

#include "engine/content/object_template.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/render/stage.h"

namespace skiff {

class YardTest : public ScriptTest {
 protected:
  YardTest() {
    SceneObject& yard = Instantiate(ParseTemplate(R"({"name": "Yard",
        "components": [{"type": "NavMeshSurface"}],
        "children": [
          {"name": "Ground", "position": [0, -0.5, 0], "scale": [20, 1, 20],
           "components": [{"type": "BoxCollider"}]},
          {"name": "Block",
           "components": [{"type": "BoxCollider", "center": [0, 2, 0], "size": [4, 4, 4]}]}]})"));
    surface = yard.GetComponent<NavMeshSurface>();
    agent = &SceneObject::New("Walker").AddComponent<NavMeshAgent>();
    agent->speed = 4;
    agent->transform().SetPosition({-6, 0, 0});
    SetGlobal("surface", surface);
    SetGlobal("agent", agent);
  }

  Vector3 position() const { return agent->transform().position(); }

  Ref<NavMeshSurface> surface;
  Ref<NavMeshAgent> agent;
};

}  // namespace skiff
