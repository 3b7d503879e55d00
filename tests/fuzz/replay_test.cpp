// The fuzz targets without a fuzzer: their seeds, and every input that once broke one.
#include <filesystem>

#include "engine/base/files.h"
#include "support/paths.h"
#include "targets/fuzz_target.h"

namespace skiff {
namespace {

std::vector<std::string> TargetNames() {
  std::vector<std::string> names;
  for (const auto& [name, factory] : FuzzTarget::All()) names.push_back(name);
  return names;
}

class Replay : public testing::TestWithParam<std::string> {
 protected:
  std::unique_ptr<FuzzTarget> target = FuzzTarget::All().at(GetParam())();
};

// A seed that is refused would leave the fuzzer at the door.
TEST_P(Replay, SeedsAreAccepted) {
  for (const Bytes& seed : target->Seeds()) EXPECT_TRUE(target->Feed(seed)) << seed;
}

TEST_P(Replay, OldFindingsDoNoHarm) {
  std::error_code none_yet;
  for (const auto& file : std::filesystem::directory_iterator(
           SourcePath("fuzz/regressions/" + GetParam()), none_yet)) {
    std::cout << file.path().filename() << std::endl;
    EXPECT_NO_THROW(target->Feed(ReadFile(file.path())));
  }
}

INSTANTIATE_TEST_SUITE_P(Fuzz, Replay, testing::ValuesIn(TargetNames()),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace skiff
