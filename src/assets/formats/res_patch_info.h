// The difference between the installed manifest ("Cur") and a newer one ("End").
#pragma once

#include <string>
#include <vector>

#include "assets/formats/res_info.h"

namespace skiff::AssetPipeline {

struct ResPatchInfo {
  std::string ToFileName() const {
    return "patch_" + std::to_string(CurVer) + "_" + std::to_string(EndVer) + ".json";
  }

  int32_t CurVer = 0;
  int32_t CurSvnVer = 0;
  uint32_t CurLz4CRC = 0;
  uint32_t CurLzmaCRC = 0;
  uint32_t CurTexCRC = 0;

  int32_t EndVer = 0;
  int32_t EndSvnVer = 0;
  uint32_t EndLz4CRC = 0;
  uint32_t EndLzmaCRC = 0;
  uint32_t EndTexCRC = 0;

  int64_t TotalFileSize = 0;  // to download
  std::vector<ResInfo> updateList;
  std::vector<std::string> removeList;
};

}  // namespace skiff::AssetPipeline
