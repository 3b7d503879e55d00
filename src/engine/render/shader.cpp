/*
 * Finds shaders by the name they declare. `Load` appends to a list that `Find` searches from the
 * newest back; failing that, it turns to the package's folder. That is parsed as a whole at the
 * first such search, but a `Shader` is created only for a definition that is asked for.
 */
#include "engine/render/shader.h"

#include <filesystem>
#include <map>

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/content/asset.h"
#include "engine/host/host.h"
#include "engine/render/graphics.h"
#include "engine/render/render_device.h"

namespace skiff {
namespace {

const AssetFormat kShaderFormat({".shader"}, [](const AssetFile& file) -> Object& {
  return Shader::Load(file.bytes);
});

struct LoadedShaders {
  std::vector<Ref<Shader>> oldest_first;
};

// The package's own shaders, all read when the first is asked for.
class BuiltInShaders {
 public:
  Shader* Find(std::string_view name) {
    if (entries_.empty()) ReadFolder();
    auto found = entries_.find(name);
    if (found == entries_.end()) return nullptr;
    Entry& entry = found->second;
    // Null before the first request and again after the shader has been destroyed; the definition
    // is kept so that a new one can be made.
    if (!entry.shader) entry.shader = &Create<Shader>(entry.definition);
    return entry.shader;
  }

 private:
  struct Entry {
    ShaderDefinition definition;
    Ref<Shader> shader;
  };

  void ReadFolder() {
    // Passing an error code makes a folder that cannot be opened an empty walk instead of an
    // exception.
    std::error_code no_folder;
    for (const auto& file : std::filesystem::recursive_directory_iterator(
             Host::Current().package_folder + "/resources/Shaders", no_folder)) {
      if (file.path().extension() != ".shader") continue;
      // Caught for each file, so a broken one is logged and the rest still load.
      try {
        auto definition = ShaderDefinition::Parse(ReadFile(file.path()));
        // The first file with a name wins, and the walk has no fixed order, so names should be
        // unique in the folder.
        entries_.try_emplace(definition.name, Entry{definition});
      } catch (const std::exception& failure) {
        Log::Error("Cannot load " + file.path().string() + ": " + failure.what());
      }
    }
  }

  // `std::less<>` allows a search by `string_view` without building a string.
  std::map<std::string, Entry, std::less<>> entries_;
};

template <class T>
const T* FindNamed(const std::vector<T>& list, std::string_view name) {
  for (const T& item : list) {
    if (item.name == name) return &item;
  }
  return nullptr;
}

}  // namespace

Shader& Shader::Load(std::string_view text) {
  Shader& shader = Create<Shader>(ShaderDefinition::Parse(text));
  auto& loaded = Slot<LoadedShaders>().oldest_first;
  std::erase_if(loaded, [](Shader* earlier) { return !earlier; });
  loaded.push_back(&shader);
  return shader;
}

Shader* Shader::Find(std::string_view name) {
  const auto& loaded = Slot<LoadedShaders>().oldest_first;
  for (auto shader = loaded.rbegin(); shader != loaded.rend(); ++shader) {
    // Only `Load` clears out destroyed shaders, so null entries can turn up here.
    if (*shader && (*shader)->name() == name) return *shader;
  }
  return Slot<BuiltInShaders>().Find(name);
}

const ShaderDefinition::Property* Shader::FindProperty(std::string_view name) const {
  return FindNamed(definition_.properties, name);
}

const ShaderDefinition::Sampler* Shader::FindSampler(std::string_view name) const {
  return FindNamed(definition_.samplers, name);
}

bool Shader::IsSupported() { return Graphics::Device().Supports(*this); }

}  // namespace skiff
