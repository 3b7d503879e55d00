// Runs a package from its first scene until it quits, is interrupted or runs out of time.
#pragma once

#include "player/options.h"

namespace skiff {

// Throws, with one line that names the file at fault, when it cannot start.
ExitStatus RunPlayer(const PlayerOptions& options);

}  // namespace skiff
