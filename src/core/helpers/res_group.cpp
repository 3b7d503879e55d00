/*
 * Finds a group by a linear search of the header's table.
 */
#include "core/helpers/res_group.h"

#include "engine/base/text.h"

namespace skiff::AssetPipeline {

std::optional<ResGroup> ParseResGroup(std::string_view name) {
  std::string wanted = ToLower(name);
  for (const auto& [known, group] : kResGroups) {
    if (ToLower(known) == wanted) return group;
  }
  // Unknown names end here, whereas the text "none" matches and gives ResGroup::None.
  return std::nullopt;
}

}  // namespace skiff::AssetPipeline
