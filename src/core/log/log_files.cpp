/*
 * Writes the error and information files, each under its own mutex, which also covers opening and
 * closing. Both take their names from the local time and send their text through WriteLine.
 */
#include "core/log/log_files.h"

#include <fmt/core.h>

#include "core/log/game_debug.h"
#include "engine/game_time.h"

namespace skiff {
namespace {

constexpr int kNameAttempts = 100;

std::string PathNamedAfterNow(const char* time_format) {
  std::tm now = Time::Local();
  char name[32];
  size_t length = std::strftime(name, sizeof name, time_format, &now);
  return GameDebug::LogPath() + "/" + std::string(name, length);
}

}  // namespace

void ErrorFile::Write(std::string_view message, std::string_view stack_trace) {
  std::lock_guard lock(mutex_);
  if (failed_) return;
  // Mode "a" keeps the entries that an earlier run left in the same file.
  if (!stream_) stream_.reset(std::fopen((PathNamedAfterNow("%Y%m%d_%H") + ".err").c_str(), "ae"));
  if (!stream_) return;

  std::string entry =
      fmt::format("{}\n{}{}", message, stack_trace, stack_trace.empty() ? "" : "\n");
  failed_ = !WriteLine(*stream_, entry);
  if (failed_) stream_.reset();
}

void ErrorFile::Close() {
  std::lock_guard lock(mutex_);
  stream_.reset();
  // Lifts the block that a failed write set.
  failed_ = false;
}

void InformationFile::Write(std::string_view line) {
  std::lock_guard lock(mutex_);
  if (!stream_ || ++lines_ > kMaxLines) Open();
  // Unlike in ErrorFile, a failed write only drops the stream, and the next line tries a new file.
  if (stream_ && !WriteLine(*stream_, line)) stream_.reset();
}

void InformationFile::Close() {
  std::lock_guard lock(mutex_);
  stream_.reset();
}

void InformationFile::Open() {
  stream_.reset();
  lines_ = 0;
  std::string stem = PathNamedAfterNow("%Y%m%d_%H%M%S");
  for (int attempt = 0; attempt < kNameAttempts && !stream_; ++attempt) {
    std::string path = attempt == 0 ? stem + ".log" : fmt::format("{}_{}.log", stem, attempt);
    // Mode "x" fails when the file exists, so a second file within one second becomes "_1", and so
    // on up to "_99". If no attempt succeeds, the line is dropped.
    stream_.reset(std::fopen(path.c_str(), "wxe"));
  }
}

bool WriteLine(std::FILE& stream, std::string_view text) {
  std::string line = std::string(text) + "\n";
  return std::fwrite(line.data(), 1, line.size(), &stream) == line.size() &&
         std::fflush(&stream) == 0;
}

}  // namespace skiff
