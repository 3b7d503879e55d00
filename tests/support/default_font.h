// The font of labels that have none of their own.
#pragma once

namespace skiff {

// Puts it into the running engine's package. Call it before the first label is laid out.
void UseDefaultFont();

}  // namespace skiff
