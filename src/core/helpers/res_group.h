// The kinds of content. The first folder of an asset's path names one.
#pragma once

#include <optional>
#include <string_view>
#include <utility>

namespace skiff::AssetPipeline {

enum class ResGroup {
  None = 0,
  Common = 1,
  Map2d = 2,
  Map3d = 3,
  Audio = 4,
  Config = 5,
  Script = 6,
  Scene = 7,
  Live2d = 8,
  UI = 10,
  Atlas = 11,
  Font = 12,
  Texture = 14,
  Material = 15,
  UIBone = 16,
  Video = 17,
  Model = 20,
  Effect = 30,
  TileMap = 40,
};

// In the order of their declaration.
inline constexpr std::pair<std::string_view, ResGroup> kResGroups[] = {
    {"None", ResGroup::None},       {"Common", ResGroup::Common},     {"Map2d", ResGroup::Map2d},
    {"Map3d", ResGroup::Map3d},     {"Audio", ResGroup::Audio},       {"Config", ResGroup::Config},
    {"Script", ResGroup::Script},   {"Scene", ResGroup::Scene},       {"Live2d", ResGroup::Live2d},
    {"UI", ResGroup::UI},           {"Atlas", ResGroup::Atlas},       {"Font", ResGroup::Font},
    {"Texture", ResGroup::Texture}, {"Material", ResGroup::Material}, {"UIBone", ResGroup::UIBone},
    {"Video", ResGroup::Video},     {"Model", ResGroup::Model},       {"Effect", ResGroup::Effect},
    {"TileMap", ResGroup::TileMap},
};

// The group of that name, in any letter case.
std::optional<ResGroup> ParseResGroup(std::string_view name);

}  // namespace skiff::AssetPipeline
