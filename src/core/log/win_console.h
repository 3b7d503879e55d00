// The log sink of the Windows desktop build. It drops its lines until the host gives it a stream.
#pragma once

#include <cstdio>
#include <string_view>

namespace skiff::WinConsole {

// Null at first. The stream stays its opener's to close.
std::FILE*& consoleWriter();

inline void Init() {}
inline void Release() {}

void Log(std::string_view msg);
inline void LogError(std::string_view msg) { Log(msg); }

}  // namespace skiff::WinConsole

// The place for calls into Windows itself; there are none.
namespace skiff::WinAPI {}
