// A large patch through the real player, from nginx on loopback. Each time is that of the whole
// process: it boots, updates, starts the scripts and quits.

#include "figures/figure.h"
#include "servers/nginx.h"
#include "system/growing_sample.h"

namespace skiff {
namespace {

namespace fs = std::filesystem;

constexpr int kBundles = 1000;
constexpr size_t kBundleSize = 256 << 10;
constexpr int kRounds = 7;

constexpr char kBaseline[] =
    R"(cd "$0" && curl --silent --fail --noproxy '*' --parallel --parallel-max 5 --remote-name-all )"
    R"(--config "$1" && md5sum * && sync --file-system .)";
constexpr char kPeakMemory[] =
    "import resource, subprocess, sys; subprocess.run(sys.argv[1:], check=True); "
    "print(resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss)";

struct Patch {
  Patch(int count, size_t size) {
    sample.Publish(count, size);
    sample.UseServer(nginx.url());
  }

  // Runs `launcher` with the player's command line after it, and gives what they print.
  std::string Install(const TempFolder& data, std::vector<std::string> launcher = {}) const {
    for (const std::string& word : sample.Player(data.path())) launcher.push_back(word);
    std::string output = OutputOf(launcher);
    if (!Contains(output, "sample: running"))
      throw std::runtime_error("The update failed: " + output);
    return output;
  }

  std::string CurlConfiguration() const {
    std::string lines;
    for (const fs::directory_entry& file :
         fs::directory_iterator(sample.content() + "/res/config")) {
      lines += fmt::format("url = {}{}/res/config/{}\n", nginx.url(), GrowingSample::kContentPath,
                           file.path().filename().string());
    }
    return lines;
  }

  GrowingSample sample;
  Nginx nginx{sample.cdn()};
};

// Neither side pays for flushing or deleting what came before.
double SecondsInANewFolder(const std::function<void(const TempFolder&)>& work) {
  TempFolder folder;
  FlushFiles(folder.path());
  return SecondsOf([&] { work(folder); });
}

double PeakMemoryOf(int count, size_t size) {
  std::string output = Patch(count, size).Install(TempFolder(), {"python3", "-c", kPeakMemory});
  return std::stod(Split(output, '\n').end()[-2]);
}

const Figure kTime("patch of 1,000 x 256 KiB / curl + md5sum + sync", AtMost(1.25), [] {
  Patch patch(kBundles, kBundleSize);
  TempFolder scratch;
  std::string urls = scratch.Write("urls", patch.CurlConfiguration());
  auto fetch = [&](const TempFolder& to) { OutputOf({"sh", "-c", kBaseline, to.path(), urls}); };
  auto install = [&](const TempFolder& data) { patch.Install(data); };

  double baseline = SecondsInANewFolder(fetch);
  double player = SecondsInANewFolder(install);
  for (int round = 1; round < kRounds; ++round) {
    baseline = std::min(baseline, SecondsInANewFolder(fetch));
    player = std::min(player, SecondsInANewFolder(install));
  }
  return player / baseline;
});

const Figure kMemoryByCount("peak memory, patch of 1,000 x 256 KiB / of 100 x 256 KiB", AtMost(1.1),
                            [] {
                              return PeakMemoryOf(kBundles, kBundleSize) /
                                     PeakMemoryOf(kBundles / 10, kBundleSize);
                            });

const Figure kMemoryBySize("peak memory, patch of 8 x 32 MiB / of 8 x 4 MiB", AtMost(1.1),
                           [] { return PeakMemoryOf(8, 32 << 20) / PeakMemoryOf(8, 4 << 20); });

}  // namespace
}  // namespace skiff
