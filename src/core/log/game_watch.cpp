/*
 * Keeps start times by key and logs the elapsed time through GameDebug, subject to its level.
 */
#include "core/log/game_watch.h"

#include <fmt/core.h>

#include <map>

#include "core/log/game_debug.h"
#include "engine/base/slot.h"
#include "engine/game_time.h"

namespace skiff::GameWatch {
namespace {

struct Watches {
  std::map<std::string, double> started;
};

}  // namespace

void StartWatch(const std::string& key) { Slot<Watches>().started[key] = Time::SinceStartup(); }

void EndWatch(const std::string& key) {
  // Takes the watch out of the map, so a second call for the key logs nothing.
  auto watch = Slot<Watches>().started.extract(key);
  if (!watch) return;
  // The cast cuts off the fraction: 0.0129 seconds gives 12.
  auto milliseconds = int64_t((Time::SinceStartup() - watch.mapped()) * 1000);
  GameDebug::Log(fmt::format("Tag:{}  Interval:{}ms", key, milliseconds));
}

}  // namespace skiff::GameWatch
