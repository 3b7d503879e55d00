// A figure is one measured number with its target, declared at namespace scope:
//
//   const Figure kRead("manifest read / zlib inflation", AtMost(1.5), [] {
//     return TimeRatio([&] { ... }, [&] { ... });
//   });
//
// A benchmark program prints all of its figures, or those whose name holds its argument.
#pragma once

#include <functional>
#include <string>

namespace skiff {

struct Target {
  enum class Kind { AtMost, AtLeast, None } kind;
  double bound;
};

inline Target AtMost(double bound) { return {Target::Kind::AtMost, bound}; }
inline Target AtLeast(double bound) { return {Target::Kind::AtLeast, bound}; }
inline Target NoTarget() { return {Target::Kind::None, 0}; }

struct Figure {
  Figure(std::string name, Target target, std::function<double()> measure);
};

double SecondsOf(const std::function<void()>& work);

// The best time of `subject` over the best time of `baseline`, run in turns.
double TimeRatio(const std::function<void()>& subject, const std::function<void()>& baseline,
                 int rounds = 15);

// How often `work` calls `operator new` on this thread.
double AllocationsOf(const std::function<void()>& work);

// Keeps the optimiser from dropping the computation of `value`.
template <class T>
void Use(const T& value) {
  asm volatile("" : : "g"(&value) : "memory");
}

}  // namespace skiff
