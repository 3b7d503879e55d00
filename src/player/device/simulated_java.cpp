/*
 * Answers Java calls from a table of scripted methods. A call is looked up by name and throws if
 * its entry says so; otherwise it stores a value, queues messages and quits as told, and last
 * converts the scripted result to the type the caller wants. The table is also the state: a call
 * can overwrite the result of another method for later calls. Messages go through the timeline, so
 * they arrive after the call has returned.
 */
#include "player/device/simulated_java.h"

#include "engine/base/text.h"
#include "engine/engine.h"
#include "platform/device/platform_api.h"
#include "player/device/timeline.h"

namespace skiff {
namespace {

// In the form that the file holds values in.
JavaValue FirstArgument(const JavaCall& call) {
  if (call.arguments.empty()) return {};
  auto* number = std::get_if<int32_t>(&call.arguments[0]);
  // A 32-bit 7 becomes a 64-bit 7: AsResult looks for numbers as int64_t and would throw on an
  // int32_t.
  return number ? int64_t{*number} : call.arguments[0];
}

// The file's value as the type that the caller asked for.
JavaValue AsResult(const JavaValue& value, const JavaCall& call) {
  using enum JavaResult;
  if (call.result == Void || std::holds_alternative<std::monostate>(value)) return {};

  if (auto* text = std::get_if<std::string>(&value); text && call.result == String) {
    const bool in_data = text->starts_with("{data}");
    return in_data ? ReplaceAll(*text, "{data}", Host::Current().persistent_folder) : *text;
  }
  if (auto* number = std::get_if<int64_t>(&value)) {
    if (call.result == Long) return value;
    // 3000000000 does not fit an Int, so it goes on to the throw instead of being cut short.
    if (call.result == Int && std::in_range<int32_t>(*number)) return int32_t(*number);
  }
  if (std::holds_alternative<bool>(value) && call.result == Boolean) return value;
  throw JavaException("the device file gives " + call.method + " a result of the wrong type");
}

}  // namespace

void SimulatedJava::Send(const DeviceFile::Message& message, const std::string& argument) {
  std::optional<std::string> text = message.text;
  if (text) text = ReplaceAll(*text, "{argument}", argument);
  // Captured by value, since the message may be gone by the time the action runs.
  Timeline::After(message.after, [name = message.name, text] {
    SendNativeMessage(PlatformAPI::kMessageHandler, name, text);
  });
}

JavaValue SimulatedJava::Answer(const JavaCall& call) {
  // Only by name: the arguments hold accounts, orders and what the player typed.
  if (call.result == JavaResult::Void) Log::Info("Device: " + call.method);

  // A name that the table lacks gets an empty entry here. Insertions into a map keep references
  // valid, so `method` outlasts the one that `sets` may cause below.
  const DeviceFile::JavaMethod& method = methods_[call.method];
  if (method.throws) throw JavaException(*method.throws);

  const JavaValue argument = FirstArgument(call);
  auto* given = std::get_if<std::string>(&argument);
  const std::string text = given ? *given : "";

  // Done before the result is read, so a method that sets itself finds the new value in this same
  // call.
  if (!method.sets.empty()) methods_[method.sets].result = argument;
  for (const DeviceFile::Message& message : method.messages) Send(message, text);
  if (method.quits) Engine::Current()->Quit();

  auto special = method.result_by_argument.find(text);
  return AsResult(special == method.result_by_argument.end() ? method.result : special->second,
                  call);
}

}  // namespace skiff
