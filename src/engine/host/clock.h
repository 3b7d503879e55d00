// Where the engine's time comes from. Both readings are safe from any thread.
#pragma once

#include <atomic>

namespace skiff {

class Clock {
 public:
  virtual ~Clock() = default;

  // Seconds since some moment; never goes back.
  virtual double Steady() const = 0;
  // Seconds since 1970-01-01 00:00 UTC.
  virtual double Unix() const = 0;
};

class SystemClock : public Clock {
 public:
  double Steady() const override;
  double Unix() const override;
};

// Stands still until it is told to move.
class ManualClock : public Clock {
 public:
  void Advance(double seconds) { steady_ += seconds; }
  void SetUnix(double seconds) { unix_offset_ = seconds - steady_; }

  double Steady() const override { return steady_; }
  double Unix() const override { return unix_offset_ + steady_; }

 private:
  std::atomic<double> steady_ = 0;
  std::atomic<double> unix_offset_ = 1'700'000'000;
};

}  // namespace skiff
