// Brings one bundle from the CDN into the bundle folder, checked, and unpacked when it is zipped.
// It leaves the manifest alone.
#pragma once

#include "assets/formats/res_info.h"
#include "assets/update/download.h"

namespace skiff::AssetPipeline {

class BundleDownload {
 public:
  BundleDownload(const std::string& remote_root, ResInfo entry, Durability durability);
  BundleDownload(const BundleDownload&) = delete;
  BundleDownload& operator=(const BundleDownload&) = delete;
  ~BundleDownload();

  // The download must outlive the routine.
  Routine Run();

  const ResInfo entry;
  const std::string path;
  // A zipped bundle's archive goes to this hidden file as it arrives, and lasts as long as this.
  const std::string archive;
  Download download;
  std::optional<std::string> zip_error;

 private:
  Routine AdoptLeftover();
  Routine Unpack();
};

}  // namespace skiff::AssetPipeline
