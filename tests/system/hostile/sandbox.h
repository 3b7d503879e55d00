// Where calls with careless paths can do no harm.
#pragma once

#include <functional>

namespace skiff {

// Runs `work` with a new folder as the working folder and the home of temporary folders. It runs on
// a thread of its own, which the kernel, if it has Landlock, keeps from changing any other file.
void RunInSandbox(const std::function<void()>& work);

}  // namespace skiff
