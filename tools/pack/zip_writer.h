// ZIP archives whose bytes depend on nothing but their content.
#pragma once

#include <string>

#include "engine/base/bytes.h"

namespace skiff::Pack {

// An archive of one file.
Bytes Zip(const std::string& name, BytesView bytes);

}  // namespace skiff::Pack
