// Where a game's native code joins in, right after its first script has run.
#pragma once

namespace skiff::CodeHandler {

inline void Run() {}

}  // namespace skiff::CodeHandler
