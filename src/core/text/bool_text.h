// A flag as the framework's log lines spell it.
#pragma once

namespace skiff {

constexpr const char* BoolText(bool flag) { return flag ? "True" : "False"; }

}  // namespace skiff
