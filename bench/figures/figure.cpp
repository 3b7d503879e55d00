#include "figures/figure.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <new>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/host/clock.h"

namespace skiff {
namespace {

struct Entry {
  std::string name;
  Target target;
  std::function<double()> measure;
};

std::vector<Entry>& Entries() {
  static std::vector<Entry> entries;
  return entries;
}

thread_local size_t allocations = 0;

void Report(const Entry& entry) {
  double value = entry.measure();
  auto [kind, bound] = entry.target;
  bool at_most = kind == Target::Kind::AtMost;
  std::string verdict = fmt::format("target {} {:<5g} {}", at_most ? "<=" : ">=", bound,
                                    (at_most ? value <= bound : value >= bound) ? "met" : "MISSED");
  fmt::print("{:<76} {:>9.4g}  {}\n", entry.name, value, kind == Target::Kind::None ? "" : verdict);
  std::fflush(stdout);
}

}  // namespace

Figure::Figure(std::string name, Target target, std::function<double()> measure) {
  Entries().push_back({std::move(name), target, std::move(measure)});
}

double SecondsOf(const std::function<void()>& work) {
  SystemClock clock;
  double start = clock.Steady();
  work();
  return clock.Steady() - start;
}

double TimeRatio(const std::function<void()>& subject, const std::function<void()>& baseline,
                 int rounds) {
  double best_subject = std::numeric_limits<double>::max();
  double best_baseline = best_subject;
  for (int round = 0; round < rounds; ++round) {
    best_baseline = std::min(best_baseline, SecondsOf(baseline));
    best_subject = std::min(best_subject, SecondsOf(subject));
  }
  return best_subject / best_baseline;
}

double AllocationsOf(const std::function<void()>& work) {
  size_t before = allocations;
  work();
  return double(allocations - before);
}

}  // namespace skiff

[[gnu::noinline]] void* operator new(size_t size) {
  ++skiff::allocations;
  void* memory = std::malloc(std::max<size_t>(size, 1));
  if (!memory) throw std::bad_alloc();
  return memory;
}

[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, size_t) noexcept { std::free(memory); }

int main(int count, char** arguments) {
  bool measured_all = true;
  for (const auto& entry : skiff::Entries()) {
    if (count > 1 && !skiff::Contains(entry.name, arguments[1])) continue;
    measured_all &= skiff::Guarded([&] { skiff::Report(entry); });
  }
  return measured_all ? 0 : 1;
}
