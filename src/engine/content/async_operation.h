// Work that the engine does over the coming frames. It goes on whether or not anyone holds it.
#pragma once

#include "engine/reflect/reflected.h"

namespace skiff {

class AsyncOperation : public Shared {
 public:
  bool done() const { return done_; }
  // From 0 to 1.
  float progress() const { return done_ ? 1 : progress_; }

  // For whoever does the work.
  void SetProgress(float progress) { progress_ = progress; }
  void Finish() { done_ = true; }

 private:
  float progress_ = 0;
  bool done_ = false;
};

}  // namespace skiff
