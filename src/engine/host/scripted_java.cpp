/*
 * Answers Java calls from a C++ function and writes calls and values as text. `FindClass` hands
 * out classes that pass each static call to that function, and the objects they make merely
 * remember their fields. `TextOf` prints a value and goes down into such objects.
 */
#include "engine/host/scripted_java.h"

#include <fmt/core.h>

namespace skiff {
namespace {

// Declared ahead because it and `ScriptedObject::ToString` call each other, by way of `Printer`.
std::string TextOf(const JavaValue& value);

class ScriptedObject : public JavaObject {
 public:
  void SetField(const std::string& name, const JavaValue& value) override {
    // Removing the old entry first keeps names unique and moves a changed field to the end:
    // setting a=1, b=2, a=3 prints as {b=2, a=3}.
    std::erase_if(fields_, [&](const auto& field) { return field.first == name; });
    fields_.emplace_back(name, value);
  }

  std::string ToString() const {
    std::string text;
    for (const auto& [name, value] : fields_) {
      text += fmt::format("{}{}={}", text.empty() ? "" : ", ", name, TextOf(value));
    }
    return "{" + text + "}";
  }

 private:
  std::vector<std::pair<std::string, JavaValue>> fields_;  // in the order of their last change
};

class ScriptedClass : public JavaClass {
 public:
  ScriptedClass(std::string name, ScriptedJava::Answer answer)
      : name_(std::move(name)), answer_(std::move(answer)) {}

  JavaValue CallStatic(const std::string& method, const JavaArguments& arguments,
                       JavaResult result) override {
    return answer_({name_, method, arguments, result});
  }
  std::shared_ptr<JavaObject> NewObject() override { return std::make_shared<ScriptedObject>(); }

 private:
  std::string name_;
  ScriptedJava::Answer answer_;
};

struct Printer {
  std::string operator()(std::monostate) { return "null"; }
  std::string operator()(const std::string& text) { return '"' + text + '"'; }
  std::string operator()(const std::shared_ptr<JavaObject>& object) {
    // The cast gives null both for an empty pointer and for an object of another class, so either
    // prints as null.
    auto* scripted = dynamic_cast<const ScriptedObject*>(object.get());
    return scripted ? scripted->ToString() : "null";
  }
  // Takes the remaining types, bool and the numbers; for strings and objects the overloads above
  // win over this template.
  std::string operator()(auto primitive) { return fmt::format("{}", primitive); }
};

std::string TextOf(const JavaValue& value) { return std::visit(Printer(), value); }

}  // namespace

std::string JavaCall::ToString() const {
  std::string list;
  // A method `add` with the arguments 1 and the string x gives add(1, "x"). Quotes inside a string
  // are not escaped.
  for (const JavaValue& argument : arguments) list += (list.empty() ? "" : ", ") + TextOf(argument);
  return method + "(" + list + ")";
}

std::shared_ptr<JavaClass> ScriptedJava::FindClass(const std::string& name) {
  if (missing_classes_.contains(name)) {
    throw JavaException("java.lang.ClassNotFoundException: " + name);
  }
  return std::make_shared<ScriptedClass>(name, answer_);
}

}  // namespace skiff
