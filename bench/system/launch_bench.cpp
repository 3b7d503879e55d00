// From the making of the engine to the scripts' `start`, in update mode 2 with nothing to download.

#include <cstdio>

#include "figures/figure.h"
#include "servers/nginx.h"
#include "system/growing_sample.h"

namespace skiff {
namespace {

struct Launch {
  double frames = 1e9;
  double milliseconds = 1e9;
};

Launch QuickestLaunch(int fps) {
  GrowingSample sample;
  Nginx nginx(sample.cdn());
  sample.UseServer(nginx.url());
  TempFolder data;
  OutputOf(sample.Player(data.path()));

  Launch quickest;
  for (int round = 0; round < 7; ++round) {
    std::string output = OutputOf(sample.Player(data.path(), fps));
    Launch launch;
    std::sscanf(output.substr(output.find("sample: started")).c_str(),
                "sample: started in frame %lf after %lf", &launch.frames, &launch.milliseconds);
    if (launch.milliseconds < quickest.milliseconds) quickest = launch;
  }
  return quickest;
}

const Figure kFrames("launch to start, current cache, 60 fps: frames", NoTarget(),
                     [] { return QuickestLaunch(60).frames; });
const Figure kTime("launch to start, current cache, 60 fps: milliseconds", NoTarget(),
                   [] { return QuickestLaunch(60).milliseconds; });
const Figure kUncapped("launch to start, current cache, no frame cap: milliseconds", NoTarget(),
                       [] { return QuickestLaunch(0).milliseconds; });

}  // namespace
}  // namespace skiff
