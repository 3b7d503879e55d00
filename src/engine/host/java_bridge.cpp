/*
 * Passes a message from any thread to the main thread, where the receiver is found by name.
 */
#include "engine/host/java_bridge.h"

#include <fmt/core.h>

#include "engine/base/log.h"
#include "engine/base/thread_pool.h"
#include "engine/reflect/convert.h"
#include "engine/scene/scene_object.h"

namespace skiff {

void SendNativeMessage(std::string object, std::string method, std::optional<std::string> text) {
  PostToMainThread(
      [object = std::move(object), method = std::move(method), text = std::move(text)] {
        // Looked up when the action runs, not when it is posted, so an object that went away in
        // between counts as no receiver.
        SceneObject* receiver = SceneObject::Find(object);
        if (!receiver || !receiver->SendMessage(method, ToValue(text))) {
          Log::Warning(fmt::format("The native message {} to {} has no receiver", method, object));
        }
      });
}

}  // namespace skiff
