/*
 * Turns the descriptions of the classes that scripts can use into one Lua text of annotations,
 * with empty functions in place of the real ones. Annotations takes the classes in the order
 * given, first writing the outer tables that a dotted name needs, and Class writes each class out
 * with the help of the smaller functions. The order within a class matters: the annotation lines
 * belong to the table that follows them, and the functions need that table to exist.
 */
#include "reference/annotations.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "engine/base/text.h"

namespace skiff {
namespace {

using Overload = MethodInfo::Overload;

constexpr std::string_view kOpening = R"(---@meta
-- Everything that the scripts can call. scripts/reference makes this file from the descriptions in
-- the "lua" folders of src/: change those, not this.
)";
constexpr size_t kCommentWidth = 100;
constexpr std::string_view kVariadic = "...";

bool IsKeyword(std::string_view name) {
  constexpr std::string_view kKeywords[] = {
      "and",      "break",  "do",   "else", "elseif", "end",  "false", "for",
      "function", "goto",   "if",   "in",   "local",  "nil",  "not",   "or",
      "repeat",   "return", "then", "true", "until",  "while"};
  return std::ranges::count(kKeywords, name) > 0;
}

// Wraps the text at spaces, with its own line breaks turned into spaces first. The width includes
// the "---" that opens each line, and a word too long for it gets a line to itself, uncut.
std::string Comment(std::string_view doc) {
  if (doc.empty()) return "";
  std::string text;
  std::string line;
  for (const std::string& word : Split(ReplaceAll(doc, "\n", " "), ' ')) {
    if (!line.empty() && line.size() + 1 + word.size() > kCommentWidth) {
      text += line + "\n";
      line.clear();
    }
    line += (line.empty() ? "---" : " ") + word;
  }
  return text + line + "\n";
}

// The array ends with a null pointer, and each element before that is a function that is called
// for the type's name.
std::vector<std::string> TypeNames(const Invoker::TypeName* names) {
  std::vector<std::string> types;
  for (; *names; ++names) types.push_back((*names)());
  return types;
}

struct Parameter {
  std::string name;
  std::string type;
};

std::vector<Parameter> ParametersOf(const Overload& overload) {
  std::vector<Parameter> parameters;
  for (const std::string& type : TypeNames(overload.invoker.signature->parameters)) {
    size_t index = parameters.size();
    // A parameter beyond the given names is called by its position, counted from 1: with two
    // names, the third becomes "arg3".
    std::string name = index < overload.parameter_names.size() ? overload.parameter_names[index]
                                                               : fmt::format("arg{}", index + 1);
    // Lua would not parse a keyword as a parameter, so "end" becomes "end_".
    if (IsKeyword(name)) name += "_";
    // A variadic parameter gives up its name, since Lua allows only "..." in that place.
    parameters.push_back(type == kVariadic ? Parameter{type, "any"} : Parameter{name, type});
  }
  return parameters;
}

// Writes the annotation lines and then an empty function. A static method "Stop" of "Timer" with
// the parameter "id" ends in "function Timer.Stop(id) end"; otherwise a colon stands for the dot,
// which gives the function its implicit self.
std::string Function(const MethodInfo& method, const Overload& overload) {
  std::string text = Comment(overload.doc);
  std::vector<std::string> names;
  for (const Parameter& parameter : ParametersOf(overload)) {
    text += fmt::format("---@param {} {}\n", parameter.name, parameter.type);
    names.push_back(parameter.name);
  }
  for (const std::string& type : TypeNames(overload.invoker.signature->results)) {
    text += fmt::format("---@return {}\n", type == kVariadic ? "any ..." : type);
  }
  return text + fmt::format("function {}{}{}({}) end\n", method.owner->name,
                            method.is_static ? '.' : ':', method.name, fmt::join(names, ", "));
}

// `Class(...)` stands for `Class.New(...)`.
std::string Constructor(const ClassInfo& type, const Overload& overload) {
  std::vector<std::string> parameters;
  for (const Parameter& parameter : ParametersOf(overload)) {
    parameters.push_back(parameter.name + ": " + parameter.type);
  }
  return fmt::format("---@overload fun({}): {}\n", fmt::join(parameters, ", "), type.name);
}

std::string Field(const PropertyInfo& property) {
  std::string text =
      fmt::format("---@field {} {}", property.name, property.getter.signature->results[0]());
  if (property.is_static) text += " Static.";
  if (!property.setter) text += " Read-only.";
  if (!property.doc.empty()) text += " " + ReplaceAll(property.doc, "\n", " ");
  return text + "\n";
}

std::string Literal(const Value& value) {
  // The format {:?} adds quotes and escapes, so a quote or line break in the text does not end the
  // literal early.
  if (value.is(Value::Kind::Text)) return fmt::format("{:?}", value.text());
  return value.is_vector() ? value.TypeName() + value.ToString() : value.ToString();
}

std::string ConstantsTable(const ClassInfo& type) {
  std::string members;
  for (const auto& [name, value] : type.constants) {
    members +=
        fmt::format("  {} = {},\n", IsKeyword(name) ? "[\"" + name + "\"]" : name, Literal(value));
  }
  // Doubled braces stand for single ones in the output. Without constants this gives "Name = {}"
  // on one line.
  return fmt::format("{} = {{{}{}}}\n", type.name, members.empty() ? "" : "\n", members);
}

// Several files may add to one class, in an order that only the linker knows.
template <class Member>
std::vector<const Member*> ByName(const std::deque<Member>& members) {
  std::vector<const Member*> sorted;
  for (const Member& member : members) sorted.push_back(&member);
  // Sorting makes the text independent of the link order. Only pointers are moved, so the class's
  // own list stays as it is, and the sort keeps members of equal name in their order.
  std::ranges::stable_sort(sorted, {}, &Member::name);
  return sorted;
}

std::string Class(const ClassInfo& type) {
  std::string text = Comment(type.doc);
  // An enum ends here: its constants are written, but no fields or functions.
  if (type.is_enum) return text + "---@enum " + type.name + "\n" + ConstantsTable(type);

  text += "---@class " + type.name + (type.base() ? ": " + type.base()->name : "") + "\n";
  for (const PropertyInfo* property : ByName(type.properties)) text += Field(*property);
  // The functions are collected apart, because the overload lines found in the same loop have to
  // stand above the table and the functions below it.
  std::string functions;
  for (const MethodInfo* method : ByName(type.methods)) {
    if (!method->for_scripts) continue;
    for (const Overload& overload : method->overloads) {
      // New is written twice, as an overload that lets the class itself be called and as a normal
      // function.
      if (method->is_static && method->name == "New") text += Constructor(type, overload);
      functions += "\n" + Function(*method, overload);
    }
  }
  return text + ConstantsTable(type) + functions;
}

}  // namespace

std::string Annotations(const std::vector<const ClassInfo*>& classes) {
  std::string text(kOpening);
  std::set<std::string> tables;
  for (const ClassInfo* type : classes) {
    const std::string& name = type->name;
    // For "A.B.C" this writes "A" and "A.B", unless they are there already; the set keeps a
    // following "A.B.D" from writing them again.
    for (size_t dot = name.find('.'); dot != name.npos; dot = name.find('.', dot + 1)) {
      std::string outer = name.substr(0, dot);
      if (tables.insert(outer).second) text += "\n" + outer + " = {}\n";
    }
    // The class writes its own table, so its name is noted too, and a class nested in it that
    // comes later does not declare it anew.
    tables.insert(name);
    text += "\n" + Class(*type);
  }
  return text;
}

}  // namespace skiff
