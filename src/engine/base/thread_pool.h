// Work off the main thread, and the way back to it. Both calls are safe from any thread.
#pragma once

#include <functional>

namespace skiff {

namespace ThreadPool {

// It starts a thread when work comes while all of its threads are busy, up to this many, and keeps
// each one until the engine stops.
inline constexpr size_t kMostThreads = 8;

// Runs `work` on a pool thread; an exception is logged. Work must touch neither scene objects nor
// Lua. A stopping engine waits for the work that it was given.
void Queue(std::function<void()> work);

}  // namespace ThreadPool

// Runs `action` on the main thread at the beginning of the next frame, if there is one.
void PostToMainThread(std::function<void()> action);

}  // namespace skiff
