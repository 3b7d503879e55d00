// Proxies and captive portals answer with a web page and a status of success.
#pragma once

#include "engine/base/bytes.h"
#include "engine/base/text.h"

namespace skiff {

inline bool IsErrorPage(BytesView body) { return WithoutByteOrderMark(body).starts_with("<html>"); }

}  // namespace skiff
