/*
 * Turns script values into C++ ones and back, and throws a `TypeError` that says what was expected
 * when a value does not fit. Vector-like kinds share one path: `VectorFrom` gathers up to four
 * parts from a value, table or color text, and the small converters put them in the order their
 * type wants. Numbers are checked for range before they are narrowed. Objects, records and
 * enumerations rely on the class registry for their casts, properties and member names.
 */
#include "engine/reflect/convert.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>

#include "engine/reflect/class_info.h"
#include "engine/scene/scene_object.h"

namespace skiff {
namespace {

using Kind = Value::Kind;

// How a table is read as one vector kind. Parts from `least_parts` on may be left out, and
// `missing_last` is what the fourth then gets.
struct VectorShape {
  const char* name;
  int least_parts;
  std::array<std::string_view, 4> keys;
  float missing_last;
};

const VectorShape& ShapeOf(Kind kind) {
  static constexpr VectorShape kShapes[] = {
      {"Vector2", 2, {"x", "y"}, 0},           {"Vector3", 2, {"x", "y", "z"}, 0},
      {"Vector4", 4, {"x", "y", "z", "w"}, 0}, {"Quaternion", 4, {"x", "y", "z", "w"}, 0},
      {"Color", 3, {"r", "g", "b", "a"}, 1},   {"Rect", 4, {"x", "y", "width", "height"}, 0}};
  // The table is indexed by distance from `Vector2`, so its rows must follow the order of the
  // kinds in the enumeration.
  return kShapes[int(kind) - int(Kind::Vector2)];
}

bool IsPoint(Kind kind) { return kind == Kind::Vector2 || kind == Kind::Vector3; }

std::optional<Vector4> PartsOfTable(const Table& table, const VectorShape& shape) {
  Vector4 parts(0, 0, 0, shape.missing_last);
  for (int i = 0; i < 4 && !shape.keys[i].empty(); ++i) {
    // A part is taken by position when the list is long enough, else by key. As a color, {1, 0, 0}
    // gets an alpha of 1, and as a `Vector3`, {x = 1, y = 2} gets a z of 0.
    const Value& part = size_t(i) < table.items.size() ? table.items[i] : table[shape.keys[i]];
    if (part.is(Kind::Number)) {
      parts[i] = detail::FloatFrom(part);
    } else if (!part.is_nil() || i < shape.least_parts) {
      return std::nullopt;
    }
  }
  return parts;
}

std::optional<Vector4> PartsOfHex(std::string_view text) {
  if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
  uint32_t rgba = 0;
  const char* end = text.data() + text.size();
  // Stopping before the end means that a character was no hex digit. The length check above keeps
  // the number within 32 bits.
  if (std::from_chars(text.data() + 1, end, rgba, 16).ptr != end) return std::nullopt;
  // Without alpha the color is opaque: "#FF8000" becomes 0xFF8000FF, which gives about (1, 0.5, 0,
  // 1).
  if (text.size() == 7) rgba = rgba << 8 | 0xFF;
  return Vector4(rgba >> 24, rgba >> 16 & 0xFF, rgba >> 8 & 0xFF, rgba & 0xFF) / 255.0f;
}

}  // namespace

void ThrowTypeError(std::string_view expected, const Value& got) {
  throw TypeError(fmt::format("{} expected, got {}", expected, got.TypeName()));
}

namespace detail {

// Drops the fraction, then accepts `lowest` up to but not including `beyond`. With bounds of 0 and
// 256, 255.9 gives 255 and 256 throws.
int64_t IntegerFrom(const Value& value, double lowest, double beyond) {
  double number = std::trunc(Converter<double>::From(value));
  // Written as a negation so that NaN, which fails every comparison, is refused too.
  if (!(number >= lowest && number < beyond)) {
    throw TypeError(fmt::format("{} is out of range", value.ToString()));
  }
  // Values from 2^63 up do not fit a signed integer, so they go through the unsigned type, which
  // keeps their bits.
  return number < 0 ? int64_t(number) : int64_t(uint64_t(number));
}

// A described enumeration accepts a member's name or its exact number, so 1.5 does not pass for 1.
// One that is not described is converted as a plain integer within the given bounds.
int64_t EnumFrom(const Value& value, const std::type_info& type, double lowest, double beyond) {
  const ClassInfo* described = ClassInfo::Find(type);
  if (!described) return IntegerFrom(value, lowest, beyond);
  if (!value.is(Kind::Text) && !value.is(Kind::Number)) ThrowTypeError(described->name, value);
  for (const auto& [name, member] : described->constants) {
    if (value.is(Kind::Text) ? value.text() == name : value.number() == member.number()) {
      return int64_t(member.number());
    }
  }
  throw TypeError(fmt::format("{} is not a member of {}", value.ToString(), described->name));
}

float FloatFrom(const Value& value) {
  double number = Converter<double>::From(value);
  // Refuses NaN and infinity, and also finite doubles too large for a float, such as 1e39.
  if (!(std::abs(number) <= std::numeric_limits<float>::max())) {
    throw TypeError(fmt::format("a finite number expected, got {}", number));
  }
  return float(number);
}

Vector4 VectorFrom(const Value& value, Kind kind) {
  const VectorShape& shape = ShapeOf(kind);
  std::optional<Vector4> parts;
  // `Vector2` and `Vector3` stand in for each other: a z that is not wanted is dropped by the
  // converter.
  if (value.is(kind) || (IsPoint(kind) && IsPoint(value.kind()))) {
    parts = value.parts();
  } else if (value.is(Kind::Table)) {
    parts = PartsOfTable(value.table(), shape);
  } else if (value.is(Kind::Text) && kind == Kind::Color) {
    parts = PartsOfHex(value.text());
  }
  if (!parts) ThrowTypeError(shape.name, value);
  if (!IsFinite(Vector3(*parts)) || !std::isfinite(parts->w)) {
    throw TypeError(fmt::format("a finite {} expected, got {}", shape.name, value.ToString()));
  }
  return *parts;
}

// Tries the instance itself first. A component can then stand for its object, and an object for
// the first component it carries that fits the wanted type.
void* InstanceFrom(const Value& value, const std::type_info& type, Cast cast) {
  Reflected* instance = value.instance();
  if (void* found = cast(instance)) return found;

  if (auto* component = dynamic_cast<Component*>(instance)) {
    if (type == typeid(SceneObject)) return cast(&component->object());
  } else if (auto* object = dynamic_cast<SceneObject*>(instance)) {
    for (Component* carried : object->components()) {
      if (void* found = cast(carried)) return found;
    }
  }
  ThrowTypeError(DescribedName(type, "another object"), value);
}

// Builds a record from a table's named fields. An unknown field or a value that does not fit
// throws, and the half-filled record is released with its pointer.
std::shared_ptr<Shared> RecordFrom(const Table& properties, const std::type_info& type) {
  const ClassInfo* described = ClassInfo::Find(type);
  if (!described || !described->create_record) {
    throw TypeError(DescribedName(type, "an object") + " expected, got table");
  }
  std::shared_ptr<Shared> record = described->create_record();
  for (const auto& [key, value] : properties.fields) {
    described->RequireProperty(FromValue<std::string>(key)).Set(record.get(), value);
  }
  return record;
}

Value InstanceToValue(const Reflected* instance) {
  if (auto* shared = dynamic_cast<const Shared*>(instance)) {
    // Shares ownership with the existing holders, so the instance must already belong to a
    // `shared_ptr`.
    return Value::OfShared(const_cast<Shared*>(shared)->shared_from_this());
  }
  return Value::OfObject(dynamic_cast<const Object*>(instance));
}

std::string DescribedName(const std::type_info& type, std::string_view fallback) {
  const ClassInfo* described = ClassInfo::Find(type);
  return described ? described->name : std::string(fallback);
}

}  // namespace detail

using detail::VectorFrom;

Vector2 Converter<Vector2>::From(const Value& value) { return VectorFrom(value, Kind::Vector2); }
Vector3 Converter<Vector3>::From(const Value& value) { return VectorFrom(value, Kind::Vector3); }
Vector4 Converter<Vector4>::From(const Value& value) { return VectorFrom(value, Kind::Vector4); }

Quaternion Converter<Quaternion>::From(const Value& value) {
  Vector4 parts = VectorFrom(value, Kind::Quaternion);
  // The quaternion's constructor takes w first, while the parts carry it last.
  return {parts.w, parts.x, parts.y, parts.z};
}

Color Converter<Color>::From(const Value& value) {
  Vector4 parts = VectorFrom(value, Kind::Color);
  return {parts.x, parts.y, parts.z, parts.w};
}

Rect Converter<Rect>::From(const Value& value) {
  Vector4 parts = VectorFrom(value, Kind::Rect);
  return {parts.x, parts.y, parts.z, parts.w};
}

Value Converter<Vector2>::To(Vector2 vector) {
  return Value::OfVector(Kind::Vector2, {vector, 0, 0});
}
Value Converter<Vector3>::To(Vector3 vector) { return Value::OfVector(Kind::Vector3, {vector, 0}); }
Value Converter<Vector4>::To(Vector4 vector) { return Value::OfVector(Kind::Vector4, vector); }

Value Converter<Quaternion>::To(Quaternion rotation) {
  return Value::OfVector(Kind::Quaternion, {rotation.x, rotation.y, rotation.z, rotation.w});
}

Value Converter<Color>::To(Color color) {
  return Value::OfVector(Kind::Color, {color.r, color.g, color.b, color.a});
}

Value Converter<Rect>::To(Rect rect) {
  return Value::OfVector(Kind::Rect, {rect.x, rect.y, rect.width, rect.height});
}

// Accepts a class value or a class name. The reference is to the registry's own record, not to a
// copy.
const ClassInfo& Converter<ClassInfo>::From(const Value& value) {
  if (value.is(Kind::Class)) return value.type();
  if (!value.is(Kind::Text)) ThrowTypeError("a class or its name", value);
  const ClassInfo* named = ClassInfo::Find(value.text());
  if (!named) throw TypeError("there is no class named " + value.text());
  return *named;
}

}  // namespace skiff
