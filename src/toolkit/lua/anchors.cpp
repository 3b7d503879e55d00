/*
 * Converts anchors from script values to the toolkit's types and back. When reading, the table's
 * shared target and margin serve as defaults that an edge's own entry overrides, and unknown keys
 * are refused both in the outer table and in an edge's. When writing, only edges with a usable
 * target appear.
 */
#include "toolkit/lua/anchors.h"

#include <algorithm>

namespace skiff {
namespace {

constexpr std::array<std::string_view, 4> kEdgeNames = {"left", "bottom", "right", "top"};

// A misspelt key would otherwise just leave an edge unanchored.
void CheckKeys(const Table& table, std::initializer_list<std::string_view> known) {
  for (const auto& [key, value] : table.fields) {
    if (!key.is(Value::Kind::Text) || std::ranges::count(known, key.text()) == 0) {
      throw TypeError("anchors have no key " + key.ToString());
    }
  }
}

// `anchor` holds the defaults. A bare number replaces just the offset; a table may replace any
// part, but its offset falls back to 0 and not to the "stretch" margin, so {"at": 0.5} lands
// exactly on the middle.
UIEdgeAnchor EdgeFrom(const Value& value, UIEdgeAnchor anchor) {
  if (!value.is(Value::Kind::Table)) return {anchor.target, anchor.at, FromValue<float>(value)};
  const Table& table = value.table();
  CheckKeys(table, {"to", "at", "offset"});
  return {FromValue<std::optional<UIAnchorTarget>>(table["to"]).value_or(anchor.target),
          FromValue<std::optional<float>>(table["at"]).value_or(anchor.at),
          FromValue<std::optional<float>>(table["offset"]).value_or(0)};
}

}  // namespace

UIAnchorTarget Converter<UIAnchorTarget>::From(const Value& value) {
  if (value.is_nil()) return UIAnchorTarget::Parent();
  if (!value.is(Value::Kind::Text)) return UIAnchorTarget::Of(FromValue<SceneObject>(value));
  if (value.text() == "parent") return UIAnchorTarget::Parent();
  if (value.text() == "screen") return UIAnchorTarget::WholeScreen();
  ThrowTypeError("\"parent\", \"screen\" or an object", value);
}

Value Converter<UIAnchorTarget>::To(const UIAnchorTarget& target) {
  if (target.kind == UIAnchorTarget::Kind::Object) return ToValue(target.object);
  return ToValue(target.kind == UIAnchorTarget::Kind::Parent ? "parent" : "screen");
}

UIAnchors Converter<UIAnchors>::From(const Value& value) {
  UIAnchors anchors;
  if (value.is_nil()) return anchors;
  const Table& table = FromValue<Table>(value);
  CheckKeys(table, {"to", "stretch", "left", "bottom", "right", "top"});
  auto target = FromValue<UIAnchorTarget>(table["to"]);
  auto margin = FromValue<std::optional<float>>(table["stretch"]);

  for (size_t edge = 0; edge < anchors.size(); ++edge) {
    // Relies on `UIEdge` having the order of `kEdgeNames`, with both high edges last.
    bool high = UIEdge(edge) >= UIEdge::Right;
    UIEdgeAnchor same_edge{target, high ? 1.0f : 0.0f};
    if (const Value& given = table[kEdgeNames[edge]]; !given.is_nil()) {
      anchors[edge] = EdgeFrom(given, same_edge);
    } else if (margin) {
      // The sign flips so that a positive margin points inwards on each side: 10 gives 10 at the
      // left and bottom, -10 at the right and top.
      anchors[edge] = {target, same_edge.at, high ? -*margin : *margin};
    }
  }
  return anchors;
}

Value Converter<UIAnchors>::To(const UIAnchors& anchors) {
  Table table;
  for (size_t edge = 0; edge < anchors.size(); ++edge) {
    Value target = anchors[edge] ? ToValue(anchors[edge]->target) : Value();
    // Skips an unset edge, and one whose target converts to nil.
    if (target.is_nil()) continue;
    Table anchor;
    anchor.Add("to", target);
    anchor.Add("at", ToValue(anchors[edge]->at));
    anchor.Add("offset", ToValue(anchors[edge]->offset));
    table.Add(std::string(kEdgeNames[edge]), ToValue(std::move(anchor)));
  }
  // Nil stands for no anchors at all, as it does in `From`.
  return table.fields.empty() ? Value() : ToValue(std::move(table));
}

}  // namespace skiff
