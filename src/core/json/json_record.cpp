/*
 * Maps records to and from nlohmann JSON. Reading decodes the text, checks its nesting, parses it
 * and walks down from the root; writing builds an ordered document and dumps it at the end. Both
 * directions run the same mapping code of the record: a JsonFields stands at one place in the
 * document, and whether in_ or out_ is set decides if a Map call reads or writes.
 */
#include "core/json/json_record.h"

#include <fmt/core.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "core/codecs/text_encoding.h"

namespace skiff {
namespace {

using nlohmann::json;
using nlohmann::ordered_json;

// Records that hold their own kind are mapped recursively.
constexpr int kMaxDepth = 128;

void Expect(bool holds, std::string_view expected, const json& got) {
  if (!holds) throw FormatError(fmt::format("{} expected, got {}", expected, got.type_name()));
}

// Before parsing, so that a run of brackets does not turn into as many arrays.
void CheckDepth(std::string_view text) {
  int depth = 0;
  bool in_string = false;
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '"') {
      in_string = !in_string;
    } else if (in_string) {
      // Skips the escaped character, so that \" does not end the string and expose its brackets to
      // the count.
      if (c == '\\') ++i;
    } else if (c == '[' || c == '{') {
      if (++depth > kMaxDepth) throw FormatError("JSON is nested too deeply");
    } else if (c == ']' || c == '}') {
      // A stray closer can take the depth below zero, but the parser then rejects the text.
      --depth;
    }
  }
}

json Parse(std::string_view bytes) {
  std::string text = DecodeTextFile(bytes);
  CheckDepth(text);
  try {
    return json::parse(text);
  } catch (const json::exception& failure) {
    // Callers thus need to catch only FormatError for malformed text.
    throw FormatError(failure.what());
  }
}

}  // namespace

void JsonFields::Read(std::string_view text, JsonTarget record) {
  json document = Parse(text);
  // ReadMember passes over null, so without this check a null document would count as a success
  // and leave the record untouched.
  if (document.is_null()) throw FormatError("JSON: a value expected, got null");
  ReadMember(document, "JSON", record);
}

std::string JsonFields::Write(JsonTarget record, bool indented) {
  ordered_json document;
  JsonFields top;
  top.out_ = &document;
  record.map_(top, record.value_);
  // Invalid UTF-8 in a text is written as a replacement character instead of making dump throw.
  return document.dump(indented ? 2 : -1, ' ', false, json::error_handler_t::replace);
}

JsonFields& JsonFields::operator()(std::string_view name, JsonTarget field) {
  if (in_) {
    auto member = in_->find(name);
    if (member != in_->end()) ReadMember(*member, name, field);
  } else {
    // Names are distinct, so each is appended without the search that `operator[]` makes.
    JsonFields member;
    // Needs the object that BeginObject made. The pointer lasts only until the next append, so the
    // member is mapped completely before this call returns.
    member.out_ = &out_->get_ref<ordered_json::object_t&>().emplace_back(name, nullptr).second;
    field.map_(member, field.value_);
  }
  return *this;
}

void JsonFields::ReadMember(const json& value, std::string_view name, JsonTarget target) {
  if (value.is_null()) return;
  JsonFields member;
  member.in_ = &value;
  try {
    target.map_(member, target.value_);
  } catch (const FormatError& failure) {
    // Each level puts its name in front, which builds a path such as "JSON: items: 2: string
    // expected, got number".
    throw FormatError(fmt::format("{}: {}", name, failure.what()));
  }
}

void JsonFields::Map(bool& flag) {
  if (out_) {
    *out_ = flag;
  } else {
    Expect(in_->is_boolean(), "boolean", *in_);
    flag = in_->get<bool>();
  }
}

void JsonFields::Map(float& number) {
  // By way of its shortest decimal form, so that 0.1 is not written as 0.10000000149011612.
  double wide = out_ ? std::strtod(fmt::format("{}", number).c_str(), nullptr) : 0;
  Map(wide);
  if (out_) return;
  // Refuses 1e39, for example, which a double holds but a float does not.
  if (std::abs(wide) > std::numeric_limits<float>::max()) throw FormatError("number out of range");
  number = float(wide);
}

void JsonFields::Map(double& number) {
  if (out_) {
    *out_ = number;
  } else {
    Expect(in_->is_number(), "number", *in_);
    number = in_->get<double>();
  }
}

void JsonFields::Map(std::string& text) {
  if (out_) {
    *out_ = text;
  } else {
    Expect(in_->is_string(), "string", *in_);
    text = in_->get<std::string>();
  }
}

int64_t JsonFields::MapInteger(int64_t number, int64_t lowest, int64_t highest) {
  if (out_) {
    *out_ = number;
    return number;
  }
  Expect(in_->is_number(), "integer", *in_);
  bool fits = true;
  if (in_->is_number_float()) {
    double real = in_->get<double>();
    // Accepts 3.0 and refuses 3.5. The bound of 2^63 keeps the conversion below defined.
    fits = real == std::trunc(real) && std::abs(real) < 0x1p63;
  } else if (in_->is_number_unsigned()) {
    // Compared as unsigned, because 2^64-1 would turn into -1 as an int64_t and could pass the
    // range check.
    fits = in_->get<uint64_t>() <= uint64_t(highest);
  }
  if (fits) number = in_->get<int64_t>();
  if (!fits || number < lowest || number > highest) {
    throw FormatError(fmt::format("integer from {} to {} expected", lowest, highest));
  }
  return number;
}

size_t JsonFields::BeginList(size_t size) {
  if (out_) {
    *out_ = ordered_json::array_t(size);
    return size;
  }
  Expect(in_->is_array(), "array", *in_);
  return in_->size();
}

void JsonFields::MapItem(size_t index, JsonTarget item) {
  if (in_) return ReadMember((*in_)[index], std::to_string(index), item);
  JsonFields member;
  member.out_ = &(*out_)[index];
  item.map_(member, item.value_);
}

void JsonFields::BeginObject() {
  if (out_) {
    *out_ = ordered_json::object();
  } else {
    Expect(in_->is_object(), "object", *in_);
  }
}

void JsonFields::ReadEntries(const std::function<JsonTarget(const std::string& key)>& entry) {
  for (const auto& [key, value] : in_->get_ref<const json::object_t&>()) {
    // Tests for null before calling entry, which inserts the key; a null value therefore adds
    // nothing to the map.
    if (!value.is_null()) ReadMember(value, key, entry(key));
  }
}

}  // namespace skiff
