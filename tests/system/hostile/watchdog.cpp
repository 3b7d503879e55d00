/*
 * A thread looks about fifty times a second at the call that Begin last named, and aborts the
 * process once that call has used over 20 processor seconds or the process holds 2 GiB.
 */
#include "system/hostile/watchdog.h"

#include <unistd.h>

#include <ctime>
#include <fstream>
#include <iostream>

namespace skiff {
namespace {

constexpr double kMostSecondsPerCall = 20;
constexpr size_t kMostResidentBytes = size_t(2) << 30;

double ProcessorSeconds() { return double(std::clock()) / CLOCKS_PER_SEC; }

size_t ResidentBytes() {
  size_t mapped = 0, resident = 0;
  std::ifstream("/proc/self/statm") >> mapped >> resident;
  // statm counts pages: 1,000 pages of 4,096 bytes make 4,096,000.
  return resident * getpagesize();
}

}  // namespace

void Watchdog::Begin(std::string call) {
  std::lock_guard lock(mutex_);
  call_ = std::move(call);
  began_ = ProcessorSeconds();
}

void Watchdog::Watch(std::stop_token stop) {
  for (; !stop.stop_requested(); usleep(20'000)) {
    std::lock_guard lock(mutex_);
    // Until the first Begin, call_ is empty and no time limit applies.
    const bool hangs = !call_.empty() && ProcessorSeconds() - began_ > kMostSecondsPerCall;
    if (!hangs && ResidentBytes() < kMostResidentBytes) continue;
    std::cerr << (hangs ? "No end to " : "Runaway memory in ") << call_ << std::endl;
    std::abort();
  }
}

}  // namespace skiff
