#include "support/virtual_display.h"

#include <fmt/core.h>

#include <csignal>
#include <cstdlib>

#include "engine/base/files.h"
#include "engine/base/text.h"

namespace skiff {
namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

}  // namespace

VirtualDisplay::VirtualDisplay()
    : server_({"Xvfb", "-displayfd", "1", "-screen", "0", fmt::format("{}x{}x24", kWidth, kHeight),
               "-nolisten", "tcp", "-noreset", "-fbdir", screen_folder_.path()}) {
  if (!server_.WaitForOutput("\n")) throw std::runtime_error("Xvfb failed: " + server_.errors());
  if (const char* display = std::getenv("DISPLAY")) former_display_ = display;
  setenv("DISPLAY", (":" + Split(server_.output(), '\n')[0]).c_str(), 1);
}

VirtualDisplay::~VirtualDisplay() {
  former_display_ ? setenv("DISPLAY", former_display_->c_str(), 1) : unsetenv("DISPLAY");
  // Asked rather than killed, it removes its socket.
  server_.Signal(SIGTERM);
  server_.Wait();
}

std::string VirtualDisplay::Do(std::vector<std::string> arguments) const {
  arguments.insert(arguments.begin(), "xdotool");
  return OutputOf(arguments);
}

Color VirtualDisplay::PixelAt(int x, int y) const {
  // An XWD dump, which ends with the rows: blue, green, red and a spare byte for each pixel.
  Bytes dump = ReadFile(screen_folder_ / "Xvfb_screen0");
  size_t at = dump.size() - 4 * (kWidth * (kHeight - y) - x);
  auto part = [&](int offset) { return uint8_t(dump.at(at + offset)) / 255.0f; };
  return {part(2), part(1), part(0)};
}

}  // namespace skiff
