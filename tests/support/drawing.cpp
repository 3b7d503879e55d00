/*
 * Takes screenshots or texture contents as Picture objects and compares their colours within a
 * tolerance. Every Picture made from an image passes through one constructor, which also saves it
 * when a folder is set. Resources are copied into the package of the running engine, so one must
 * have been launched.
 */
#include "support/drawing.h"

#include <fmt/core.h>

#include <filesystem>

#include "engine/base/files.h"
#include "engine/base/text.h"
#include "engine/host/host.h"
#include "engine/render/render_texture.h"
#include "engine/window/display.h"
#include "support/default_font.h"
#include "support/paths.h"

namespace skiff {
namespace {

// The channel that differs most decides, alpha included, and a difference equal to the tolerance
// still passes.
bool IsNear(Color a, Color b, float tolerance) {
  return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b),
                   std::abs(a.a - b.a)}) <= tolerance;
}

MATCHER_P2(NearColor, expected, tolerance,
           fmt::format("is within {} of {}", tolerance, testing::PrintToString(expected))) {
  return IsNear(arg, expected, tolerance);
}

struct SavedPictures {
  int count = 0;
};

// Numbers start at 1, as in "Suite.Test.1.png". It needs a test in progress, whose name it reads.
void SaveWhenAsked(const Image& image) {
  const char* folder = std::getenv("SKIFF_PICTURES");
  if (!folder) return;
  const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
  std::string name = fmt::format("{}.{}.{}.png", test.test_suite_name(), test.name(),
                                 ++Slot<SavedPictures>().count);
  // Names of parameterised tests contain slashes, which would otherwise be taken for folders.
  ReplaceFile(std::string(folder) + "/" + ReplaceAll(name, "/", "_"), image.EncodePng());
}

}  // namespace

void UseBuiltInResources() {
  using Options = std::filesystem::copy_options;
  // Without skip_existing the copy would throw on a file that the test had already put there.
  std::filesystem::copy(SourcePath("resources"), Host::Current().package_folder + "/resources",
                        Options::recursive | Options::skip_existing);
  UseDefaultFont();
}

Picture::Picture(Image image) : image_(std::move(image)) { SaveWhenAsked(image_); }

int Picture::Count(Color color, float tolerance) const {
  return Count(color, {0, 0, float(image_.width()), float(image_.height())}, tolerance);
}

// The far edges are left out: x 10 with width 5 covers columns 10 to 14. A fractional start is
// rounded down.
int Picture::Count(Color color, Rect area, float tolerance) const {
  int count = 0;
  for (int y = int(area.y); y < area.y + area.height; ++y) {
    for (int x = int(area.x); x < area.x + area.width; ++x) {
      count += IsNear(At(x, y), color, tolerance);
    }
  }
  return count;
}

Picture TakePicture() { return Picture(Display::Screenshot()); }

Picture TakePicture(RenderTexture& texture) { return Picture(texture.ReadPixels()); }

testing::Matcher<Color> IsColor(Color expected, float tolerance) {
  return NearColor(expected, tolerance);
}

// GoogleTest finds this by its name and namespace, and NearColor's description uses it too.
void PrintTo(const Color& color, std::ostream* out) {
  *out << fmt::format("({:.3f}, {:.3f}, {:.3f}, {:.3f})", color.r, color.g, color.b, color.a);
}

}  // namespace skiff
