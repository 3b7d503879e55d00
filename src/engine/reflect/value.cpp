/*
 * Builds values and reads them back, for conversion and for messages. A payload lies either inside
 * the value or behind an untyped shared pointer, and the kind alone tells which, so it must be
 * checked before a payload is read. Scene objects are held as handles and looked up at each use,
 * while shared objects are kept alive by the value.
 */
#include "engine/reflect/value.h"

#include <fmt/core.h>

#include "engine/reflect/class_info.h"

namespace skiff {

// A null pointer becomes nil whatever kind was asked for. `kind_` is declared before `held_`, so
// `held` is tested before it is moved from.
Value::Value(Kind kind, std::shared_ptr<void> held)
    : kind_(held ? kind : Kind::Nil), held_(std::move(held)) {}

Value Value::OfText(std::string text) {
  return Value(Kind::Text, std::make_shared<std::string>(std::move(text)));
}

// All four parts are stored even for a `Vector2`; readers pick by kind.
Value Value::OfVector(Kind kind, Vector4 parts) {
  Value value(kind, 0);
  for (int i = 0; i < 4; ++i) value.small_.parts[i] = parts[i];
  return value;
}

Value Value::OfTable(Table table) {
  return Value(Kind::Table, std::make_shared<Table>(std::move(table)));
}

Value Value::OfObject(const Object* object) {
  return object && object->alive() ? OfHandle(object->handle()) : Value();
}

Value Value::OfShared(std::shared_ptr<Shared> shared) {
  return Value(Kind::Shared, std::move(shared));
}

Value Value::OfFunction(std::shared_ptr<Callable> function) {
  return Value(Kind::Function, std::move(function));
}

Value Value::OfClass(const ClassInfo* type) {
  if (!type) return {};
  Value value(Kind::Class, 0);
  value.small_.type = type;
  return value;
}

Value Value::OfHandle(Handle handle) {
  Value value(Kind::Object, 0);
  value.small_.handle = handle;
  return value;
}

std::shared_ptr<Shared> Value::shared() const { return std::static_pointer_cast<Shared>(held_); }

std::shared_ptr<Callable> Value::function() const {
  return std::static_pointer_cast<Callable>(held_);
}

Reflected* Value::instance() const {
  // The untyped pointer was made from a `Shared*`, so it must be cast back to exactly that, not to
  // a base or derived class.
  if (kind_ == Kind::Shared) return static_cast<Shared*>(held_.get());
  return object();
}

std::string Value::TypeName() const {
  if (Reflected* held = instance()) return held->Class().name;
  // Indexed by `Kind`. A shared object has returned above, so its entry is empty; the entry for
  // objects is reached only when the handle no longer resolves.
  constexpr const char* kNames[] = {
      "nil",     "boolean",  "number",  "string",
      "Vector2", "Vector3",  "Vector4", "Quaternion",
      "Color",   "Rect",     "table",   "a destroyed or released object",
      "",        "function", "class",   "a value that cannot leave its script"};
  static_assert(std::size(kNames) == size_t(Kind::Foreign) + 1);
  return kNames[size_t(kind_)];
}

std::string Value::ToString() const {
  if (is(Kind::Bool)) return flag() ? "true" : "false";
  // Fourteen digits hide rounding noise: 0.1 + 0.2 prints as 0.3, and 3.0 as 3.
  if (is(Kind::Number)) return fmt::format("{:.14g}", number());
  if (is(Kind::Text)) return text();
  if (is(Kind::Class)) return type().name;
  if (Object* held = object()) return fmt::format("{} ({})", held->name(), TypeName());
  if (!is_vector()) return TypeName();

  Vector4 v = parts();
  if (is(Kind::Vector2)) return fmt::format("({:g}, {:g})", v.x, v.y);
  if (is(Kind::Vector3)) return fmt::format("({:g}, {:g}, {:g})", v.x, v.y, v.z);
  return fmt::format("({:g}, {:g}, {:g}, {:g})", v.x, v.y, v.z, v.w);
}

// A linear search in which the first match wins, so a key added twice keeps giving its earlier
// value. The number 1 does not match "1".
const Value& Table::operator[](std::string_view key) const {
  for (const auto& [name, value] : fields) {
    if (name.is(Value::Kind::Text) && name.text() == key) return value;
  }
  return ArgumentAt({}, 0);
}

void Table::Add(std::string key, Value value) {
  fields.emplace_back(Value::OfText(std::move(key)), std::move(value));
}

}  // namespace skiff
