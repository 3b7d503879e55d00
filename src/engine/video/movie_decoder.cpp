#include "engine/video/movie_decoder.h"

#include <dlfcn.h>

#include <filesystem>
#include <stdexcept>

namespace skiff {

std::string MovieDecoder::ModulePath() {
  return std::filesystem::read_symlink("/proc/self/exe").replace_filename("skiff-video.so");
}

std::unique_ptr<MovieDecoder> MovieDecoder::Open(const std::string& path,
                                                 const std::string& module) {
  // Reading a pipe or a device might never end.
  if (!std::filesystem::is_regular_file(path)) throw std::runtime_error("there is no such file");

  // It stays loaded, so only the first movie waits for this.
  void* library = dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
  void* entry = library ? dlsym(library, "SkiffOpenMovie") : nullptr;
  if (!entry) throw std::runtime_error(std::string("the video module is missing: ") + dlerror());
  auto open = reinterpret_cast<decltype(&SkiffOpenMovie)>(entry);
  return std::unique_ptr<MovieDecoder>(open(path.c_str()));
}

}  // namespace skiff
