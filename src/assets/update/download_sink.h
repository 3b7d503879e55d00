// Checks and stores the body of one download attempt, off the main thread. A body bound for a file
// never holds more than about a megabyte of memory, and gets its final name only when it is whole
// and has the right digest and length.
#pragma once

#include <optional>
#include <string>

#include "core/codecs/md5_hashing.h"
#include "engine/base/files.h"
#include "engine/web/web_request.h"

namespace skiff::AssetPipeline {

struct DownloadTarget {
  std::optional<std::string> md5;  // what the body's digest must be
  std::string path;                // empty keeps the body in memory
  Durability durability = Durability::Now;
  int64_t size = 0;  // lets a body be longer than is otherwise allowed
  // What the body's length must be. A body of another is cut short or not this file, and fails
  // like a network error.
  std::optional<int64_t> length;
};

class DownloadSink : public WebSink {
 public:
  explicit DownloadSink(DownloadTarget target) : target_(std::move(target)) {}

  void Append(BytesView bytes) override;
  void Finish() override;

  // For reading once the request has ended by itself.
  bool error_page = false;
  std::string md5;  // only when the target has one
  std::optional<std::string> write_error;
  Bytes body;

 private:
  void Inspect();
  void Write(bool commit);

  const DownloadTarget target_;
  MD5Hashing::Hasher hasher_;
  int64_t length_ = 0;
  std::optional<FileReplacement> file_;
};

}  // namespace skiff::AssetPipeline
