#include "assets/update/zip_proxy.h"

#include "core/codecs/zip_reader.h"
#include "engine/base/slot.h"

namespace skiff::AssetPipeline {

bool& ZipProxy::LogMessage() {
  struct Trace {
    bool on = false;
  };
  return Slot<Trace>().on;
}

ZipProxy::ZipProxy(std::string zip_file, std::string out_folder, std::optional<Bytes> data)
    : zip_file_(std::move(zip_file)), out_folder_(std::move(out_folder)), data_(std::move(data)) {}

void ZipProxy::Run() {
  try {
    ExtractAll();
  } catch (const std::exception& failure) {
    error_ = failure.what();
  }
  data_.reset();
  done_ = true;
}

void ZipProxy::ExtractAll() {
  ZipReader archive = data_ ? ZipReader::OpenBytes(*data_) : ZipReader::OpenFile(zip_file_);
  total_count_ = archive.count();
  for (size_t index = 0; index < archive.count(); ++index) {
    ZipReader::Entry entry = archive.At(index);
    if (!entry.is_folder()) archive.Extract(entry, out_folder_);
    ++completed_count_;
  }
}

float ZipProxy::Progress() const {
  int64_t total = total_count_;
  return total > 0 ? float(completed_count_) / total : 0;
}

}  // namespace skiff::AssetPipeline
