// Calls into the Java classes of an Android host, by name, and the way back. Calls are for the main
// thread. The bridge is a `Service`; a host without Java provides none.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace skiff {

class JavaObject;

// `std::monostate` is the result of a void method, and a null String.
using JavaValue = std::variant<std::monostate, bool, int32_t, int64_t, float, std::string,
                               std::shared_ptr<JavaObject>>;
using JavaArguments = std::vector<JavaValue>;

enum class JavaResult { Void, Boolean, Int, Long, String };

// What every call below throws when Java did, or when there is no such class, method or field.
struct JavaException : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class JavaObject {
 public:
  virtual ~JavaObject() = default;

  virtual void SetField(const std::string& name, const JavaValue& value) = 0;
};

class JavaClass {
 public:
  virtual ~JavaClass() = default;

  // The method is the one whose parameters have exactly the types of `arguments`.
  virtual JavaValue CallStatic(const std::string& method, const JavaArguments& arguments,
                               JavaResult result) = 0;
  // Through the constructor without parameters.
  virtual std::shared_ptr<JavaObject> NewObject() = 0;
};

class JavaBridge {
 public:
  virtual ~JavaBridge() = default;

  // `name` is written with dots, as in "java.lang.Math".
  virtual std::shared_ptr<JavaClass> FindClass(const std::string& name) = 0;
};

// Calls `method` on the components of the scene object named `object` at the beginning of the next
// frame. A message that nobody receives is logged. Any thread.
void SendNativeMessage(std::string object, std::string method, std::optional<std::string> text);

}  // namespace skiff
