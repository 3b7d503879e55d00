// The logger's two files in the log folder. Each opens with its first line and is flushed after
// every one. They never throw or log, and any thread may write.
#pragma once

#include <cstdio>
#include <memory>
#include <mutex>
#include <string_view>

namespace skiff {

using LogStream = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

// Named after the hour of its first entry; another run in that hour appends to it.
class ErrorFile {
 public:
  // Opening is tried again with each entry, but after a failed write the file stays closed.
  void Write(std::string_view message, std::string_view stack_trace);
  // The next entry opens a file anew.
  void Close();

 private:
  std::mutex mutex_;
  LogStream stream_{nullptr, &std::fclose};
  bool failed_ = false;
};

// Named after the second of its first line, and followed by a new one when it is full.
class InformationFile {
 public:
  static constexpr int kMaxLines = 10000;

  void Write(std::string_view line);
  void Close();

 private:
  void Open();

  std::mutex mutex_;
  LogStream stream_{nullptr, &std::fclose};
  int lines_ = 0;
};

// Writes the text and a line end, and flushes. False on failure.
bool WriteLine(std::FILE& stream, std::string_view text);

}  // namespace skiff
