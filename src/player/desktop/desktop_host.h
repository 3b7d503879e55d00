// This machine as the engine's host. It has no Java, store or cameras.
#pragma once

#include "engine/host/host.h"

namespace skiff::DesktopHost {

// Before the engine exists: the machine's facts, its "open_url" and the player's own folder. The
// package and persistent folders are the caller's to set.
void Fill(Host& host);

// Once it does: audio, the crash reporter and a web view that opens the browser.
void ProvideServices();

}  // namespace skiff::DesktopHost
