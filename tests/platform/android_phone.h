// Makes the running engine an Android phone whose Java methods answer as the test says:
//
//   AndroidPhone& phone =
//       BecomeAndroid({{"getNetworkType", "WIFI"}, {"getExternalStorageAvailable", 2048}});
//
// A method without an answer gives false, 0 or null. Call it again after a `Relaunch`.
#pragma once

#include <map>

#include "engine/host/host.h"
#include "engine/host/scripted_java.h"
#include "platform/device/platform_api.h"

namespace skiff {

struct AndroidPhone {
  // It arrives with the next frame.
  void Send(std::string message, std::optional<std::string> text = std::nullopt) const {
    SendNativeMessage(PlatformAPI::kMessageHandler, std::move(message), std::move(text));
  }

  JavaValue Answer(const JavaCall& call) {
    calls.push_back(call.ToString());
    if (throwing.contains(call.method)) throw JavaException(call.method + " failed in Java");
    auto answer = answers.find(call.method);
    if (answer == answers.end()) return {};
    auto* number = std::get_if<int32_t>(&answer->second);
    return number && call.result == JavaResult::Long ? int64_t{*number} : answer->second;
  }

  std::map<std::string, JavaValue> answers;  // by method name
  std::set<std::string> throwing;
  std::vector<std::string> calls;  // as in `setBrightness(40)`
};

inline AndroidPhone& BecomeAndroid(std::map<std::string, JavaValue> answers = {},
                                   std::set<std::string> missing_classes = {}) {
  AndroidPhone& phone = Slot<AndroidPhone>();
  phone.answers = std::move(answers);
  Host::Current().platform = RuntimePlatform::Android;
  Service<JavaBridge>() = std::make_unique<ScriptedJava>(
      [&phone](const JavaCall& call) { return phone.Answer(call); }, std::move(missing_classes));
  PlatformAPI::Setup();
  return phone;
}

}  // namespace skiff
