// File-system operations that never throw: a failure prints two engine errors, what failed and why.
// Copies and moves make missing folders, and replace a destination only once they have succeeded.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace skiff::IOHelper {

// These three take a file or a folder.
bool Exists(const std::string& path);
void Delete(const std::string& path);
void Move(const std::string& srcPath, const std::string& dstPath);

// A missing source is passed over.
void Copy(const std::string& srcPath, const std::string& dstPath);
void CopyFile(const std::string& srcPath, const std::string& dstPath);
void CopyDirectory(const std::string& srcPath, const std::string& dstPath);

void CreateDirectory(const std::string& path);
// The folder itself stays.
void ClearDirectory(const std::string& path);

// The paths of the files directly in a folder, sorted.
std::optional<std::vector<std::string>> GetFiles(const std::string& path);

}  // namespace skiff::IOHelper
