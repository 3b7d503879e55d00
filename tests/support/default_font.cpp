/*
 * Links the build's default font into the running engine's package, unless a file of that name is
 * there.
 */
#include "support/default_font.h"

#include <filesystem>

#include "engine/host/host.h"

namespace skiff {

void UseDefaultFont() {
  std::filesystem::path link = Host::Current().package_folder + "/resources/Fonts/Default.ttc";
  std::filesystem::create_directories(link.parent_path());
  if (!std::filesystem::exists(link)) std::filesystem::create_symlink(SKIFF_DEFAULT_FONT, link);
}

}  // namespace skiff
