// A Java bridge without Java: a function answers the calls. It serves the simulated device and the
// tests.
#pragma once

#include <functional>
#include <set>
#include <utility>

#include "engine/host/java_bridge.h"

namespace skiff {

struct JavaCall {
  // As in `ShowEditDialog("hello", {left=10, top=20})`.
  std::string ToString() const;

  std::string class_name;
  std::string method;
  JavaArguments arguments;
  JavaResult result = JavaResult::Void;
};

class ScriptedJava : public JavaBridge {
 public:
  // It may throw `JavaException`.
  using Answer = std::function<JavaValue(const JavaCall&)>;

  explicit ScriptedJava(Answer answer, std::set<std::string> missing_classes = {})
      : answer_(std::move(answer)), missing_classes_(std::move(missing_classes)) {}

  std::shared_ptr<JavaClass> FindClass(const std::string& name) override;

 private:
  Answer answer_;
  std::set<std::string> missing_classes_;
};

}  // namespace skiff
