/*
 * Describes the base of the engine's script-visible objects, the base of components and the plain
 * text asset. Classes described elsewhere name `Object` or `Component` as their base.
 */
#include "engine/content/asset.h"
#include "engine/reflect/describe.h"
#include "engine/scene/scene_object.h"

namespace skiff {
namespace {

// Destroying what is gone already is no error, so these take any value that is or was an object.
Object* ObjectOrNothing(const Value& value) {
  // Nil passes as well as a destroyed object, but a number, string or table raises a type error.
  if (!value.is_nil() && !value.is(Value::Kind::Object)) ThrowTypeError("Object", value);
  return value.object();
}

// The two destroy functions take a raw `Value`, not an `Object&`, so that `ObjectOrNothing`
// decides what is acceptable.
const auto kObject =
    Describe<Object>("Object", "Anything that the engine owns. Using a destroyed one is an error.")
        .Property("name", &Object::name, &Object::SetName)
        .Property("instanceId", &Object::instance_id)
        .Static("Destroy(object)", [](const Value& object) { Destroy(ObjectOrNothing(object)); })
        .Doc("Destroys the object at the end of the frame.")
        .Static("DestroyNow(object)",
                [](const Value& object) { DestroyNow(ObjectOrNothing(object)); });

// `enabled` is the component's own switch; `isActive` can be false while it is true.
// `GetComponent` asks the owning object, so it searches the siblings too.
const auto kComponent =
    Describe<Component, Object>("Component", "A piece of behaviour on a scene object.")
        .Property("sceneObject", &Component::object)
        .Property("transform", &Component::transform)
        .Stored("enabled", &Component::enabled, &Component::SetEnabled)
        .Property("isActive", &Component::active)
        .Doc("Enabled, and on an active object.")
        .Method("GetComponent(type)", [](Component& self, const ClassInfo& type) {
          return self.object().GetComponent(type);
        });

const auto kTextAsset = Describe<TextAsset, Object>("TextAsset", "A content file as it is.")
                            .Property("text", &TextAsset::bytes);

}  // namespace
}  // namespace skiff
