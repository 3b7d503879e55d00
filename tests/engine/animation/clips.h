// A fixture with two clips and their controllers among the package's resources.
#pragma once

#include "engine/content/object_template.h"
#include "engine/render/stage.h"

namespace skiff {

class ClipsTest : public StageTest {
 protected:
  // In one second, "Slide" takes the child "Body" to x = 8 and "Rise" takes it to y = 4.
  ClipsTest() {
    package.Write("resources/Slide.anim",
                  R"({"tracks": [{"path": "Body", "position": {"x": [[0, 0], [1, 8]]}}]})");
    package.Write("resources/Rise.anim", R"({"wrapMode": "Loop",
        "tracks": [{"path": "Body", "position": {"y": [[0, 0], [1, 4]]}}]})");
    package.Write("resources/Actor.controller", R"({"states": [
        {"name": "Slide", "clip": {"asset": "Slide.anim"}},
        {"name": "Up", "clip": {"asset": "Rise.anim"}}]})");
    package.Write("resources/Hero.overridecontroller",
                  R"({"controller": {"asset": "Actor.controller"}})");
  }

  // An object with these components and a child "Body", known to scripts as `actor` and `body`.
  SceneObject& Actor(const std::string& components) {
    SceneObject& actor = Instantiate(
        ParseTemplate(R"({"name": "Actor", "children": [{"name": "Body"}], "components": [)" +
                      components + "]}"));
    body = actor.transform().Find("Body");
    SetGlobal("actor", actor);
    SetGlobal("body", body);
    return actor;
  }

  Ref<Transform> body;
};

}  // namespace skiff
