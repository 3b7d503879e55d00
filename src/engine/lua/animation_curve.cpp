#include "engine/lua/animation_curve.h"

namespace skiff {
namespace {

using Row = std::vector<float>;

float SlopeBetween(const Row& from, const Row& to) {
  float slope = (to[1] - from[1]) / (to[0] - from[0]);
  return std::isfinite(slope) ? slope : 0;
}

}  // namespace

AnimationCurve Converter<AnimationCurve>::From(const Value& value) {
  auto rows = FromValue<std::vector<Row>>(value);
  for (const Row& row : rows) {
    if (row.size() < 2 || row.size() > 4) {
      throw TypeError("a curve's key is a time, a value and up to two slopes");
    }
  }
  std::vector<AnimationCurve::Key> keys;
  for (size_t i = 0; i < rows.size(); ++i) {
    const Row& row = rows[i];
    auto& key = keys.emplace_back(AnimationCurve::Key{row[0], row[1]});
    if (row.size() > 2) {
      key.slope_in = row[2];
      key.slope_out = row.back();
    } else {
      if (i > 0) key.slope_in = SlopeBetween(rows[i - 1], row);
      if (i + 1 < rows.size()) key.slope_out = SlopeBetween(row, rows[i + 1]);
    }
  }
  return AnimationCurve(std::move(keys));
}

Value Converter<AnimationCurve>::To(const AnimationCurve& curve) {
  std::vector<Row> rows;
  for (const AnimationCurve::Key& key : curve.keys()) {
    rows.push_back({key.time, key.value, key.slope_in, key.slope_out});
  }
  return ToValue(rows);
}

}  // namespace skiff
