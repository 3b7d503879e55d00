// Stopwatches by name, for a quick look at how long something takes. Main thread only.
#pragma once

#include <string>

namespace skiff::GameWatch {

// Starts anew when it is running already.
void StartWatch(const std::string& key);
// Logs the whole milliseconds since the start. Does nothing for a watch that is not running.
void EndWatch(const std::string& key);

}  // namespace skiff::GameWatch
