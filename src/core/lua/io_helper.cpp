#include "core/files/io_helper.h"

#include "engine/reflect/describe.h"

namespace skiff {
namespace {

using Path = std::optional<std::string>;

const auto kIOHelper =
    DescribeStatics("IOHelper", "Files and folders. A failure is logged and raises no error.")
        .Static("Exists(path)", [](Path path) { return IOHelper::Exists(path.value_or("")); })
        .Doc("Whether there is a file or a folder.")
        .Static("Delete(path)", [](Path path) { IOHelper::Delete(path.value_or("")); })
        .Doc("Deletes a file, or a folder with its contents.")
        .Static("Copy(srcPath, dstPath)",
                [](Path from, Path to) { IOHelper::Copy(from.value_or(""), to.value_or("")); })
        .Doc("Copies a file, replacing the destination and making its folder.")
        .Static("Move(srcPath, dstPath)",
                [](Path from, Path to) { IOHelper::Move(from.value_or(""), to.value_or("")); })
        .Doc("Moves a file or a folder, replacing a destination file and making its folder.")
        .Static("CreateDirectory(path)",
                [](Path path) { IOHelper::CreateDirectory(path.value_or("")); })
        .Static("ClearDirectory(path)",
                [](Path path) { IOHelper::ClearDirectory(path.value_or("")); })
        .Doc("Deletes what a folder holds; the folder stays.");

}  // namespace
}  // namespace skiff
