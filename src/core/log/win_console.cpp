/*
 * Forwards lines to a borrowed stream through WriteLine and ignores a failed write.
 */
#include "core/log/win_console.h"

#include "core/log/log_files.h"
#include "engine/base/slot.h"

namespace skiff::WinConsole {
namespace {

struct Console {
  std::FILE* writer = nullptr;
};

}  // namespace

// Returns a reference, so the host sets the stream by assignment.
std::FILE*& consoleWriter() { return Slot<Console>().writer; }

void Log(std::string_view msg) {
  if (std::FILE* writer = consoleWriter()) WriteLine(*writer, msg);
}

}  // namespace skiff::WinConsole
