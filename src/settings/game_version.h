// The versions of the framework, the application and the current content.
#pragma once

#include <string>

namespace skiff::GameVersion {

inline constexpr int frameworkVersion = 18;
inline constexpr int dllVersion = 0;

// The updater's call, whenever its current resource manifest or that manifest's numbers change.
void PublishContent(int resVersion, int svnVersion);

// Both are 0 while there is no manifest.
int ConfigResVersion();
int ConfigSvnVersion();

// As in "1.18.0.7", which ends in the content's version.
std::string ResVersion();
std::string AppVersion();

// The same of the package's own content; "1.0" and 0 when its manifest cannot be read.
std::string LocalAppVersion();
int LocalSvnVersion();

}  // namespace skiff::GameVersion
