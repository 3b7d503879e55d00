// A value of any type that can pass between C++, scripts and templates. Copies are cheap: texts and
// tables are shared and never change.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/object.h"

namespace skiff {

class Callable;
struct Table;

class Value {
 public:
  enum class Kind : uint8_t {
    Nil,
    Bool,
    Number,
    Text,
    Vector2,
    Vector3,
    Vector4,
    Quaternion,
    Color,
    Rect,
    Table,
    Object,
    Shared,
    Function,
    Class,
    Foreign,  // something only its script understands, such as a coroutine
  };

  // `ToValue` in convert.h makes one out of any C++ type.
  Value() = default;
  static Value OfBool(bool flag) { return Value(Kind::Bool, flag); }
  static Value OfNumber(double number) { return Value(Kind::Number, number); }
  static Value OfText(std::string text);
  static Value OfVector(Kind kind, Vector4 parts);
  static Value OfTable(Table table);
  // These give nil for null, and for a destroyed object.
  static Value OfObject(const Object* object);
  static Value OfShared(std::shared_ptr<Shared> shared);
  static Value OfFunction(std::shared_ptr<Callable> function);
  static Value OfClass(const ClassInfo* type);
  // A handle as a script holds it, which may be to a destroyed object.
  static Value OfHandle(Handle handle);
  static Value OfForeign() { return Value(Kind::Foreign, 0); }

  Kind kind() const { return kind_; }
  bool is(Kind kind) const { return kind_ == kind; }
  bool is_nil() const { return kind_ == Kind::Nil; }
  bool is_vector() const { return kind_ >= Kind::Vector2 && kind_ <= Kind::Rect; }

  // Each of these needs a value of its kind; `FromValue` in convert.h checks.
  bool flag() const { return small_.number != 0; }
  double number() const { return small_.number; }
  const std::string& text() const { return *static_cast<const std::string*>(held_.get()); }
  Vector4 parts() const {
    return {small_.parts[0], small_.parts[1], small_.parts[2], small_.parts[3]};
  }
  const Table& table() const { return *static_cast<const Table*>(held_.get()); }
  std::shared_ptr<Shared> shared() const;
  std::shared_ptr<Callable> function() const;
  const ClassInfo& type() const { return *small_.type; }

  // Null unless it is a live object; `instance` takes shared objects too.
  Object* object() const { return kind_ == Kind::Object ? Resolve(small_.handle) : nullptr; }
  Reflected* instance() const;

  // For messages: "number", "SceneObject", "a destroyed object".
  std::string TypeName() const;
  // Roughly as a script would print it.
  std::string ToString() const;

 private:
  Value(Kind kind, double number) : kind_(kind) { small_.number = number; }
  Value(Kind kind, std::shared_ptr<void> held);

  union Small {
    Small() : parts{} {}
    double number;
    float parts[4];
    Handle handle;
    const ClassInfo* type;
  };

  Kind kind_ = Kind::Nil;
  Small small_;
  std::shared_ptr<void> held_;
};

// A script's table or a JSON array or object: the items at 1, 2, 3 and so on, and the other keys.
struct Table {
  std::vector<Value> items;
  std::vector<std::pair<Value, Value>> fields;

  // Nil when there is no such key.
  const Value& operator[](std::string_view key) const;
  void Add(std::string key, Value value);
};

using Arguments = std::span<const Value>;

}  // namespace skiff
