/*
 * Sorts assets by file extension and maps the extension to the engine class to load. The
 * `Is...File` tests all go through `EndsIn`, and `GetAssetType` tries four of them in turn before
 * it falls back to `Any`.
 */
#include "assets/loading/asset_type.h"

#include "engine/audio/audio_clip.h"
#include "engine/base/text.h"
#include "engine/content/asset.h"
#include "engine/reflect/class_info.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_object.h"

namespace skiff::AssetPipeline::AssetType {

namespace {

// Just the name's extension is lowered, so the listed ones must be in lower case and with their
// dot: "Hero.PNG" matches ".png".
bool EndsIn(std::string_view name, std::initializer_list<std::string_view> extensions) {
  std::string extension = ToLower(FileExtension(name));
  return std::find(extensions.begin(), extensions.end(), extension) != extensions.end();
}

}  // namespace

bool IsPrefabFile(std::string_view name) { return EndsIn(name, {".prefab"}); }
bool IsTextureFile(std::string_view name) { return EndsIn(name, {".png", ".jpg", ".tga"}); }
bool IsAudioFile(std::string_view name) { return EndsIn(name, {".ogg", ".mp3", ".wav"}); }
bool IsTextFile(std::string_view name) { return EndsIn(name, {".bytes", ".json", ".txt"}); }
bool IsShaderFile(std::string_view name) { return EndsIn(name, {".shader"}); }
bool IsAnimFile(std::string_view name) { return EndsIn(name, {".anim"}); }

const ClassInfo& Any() { return ClassInfo::Of<Object>(); }

// Shaders and ".anim" files have a test of their own but no case here, so they load as `Any`.
const ClassInfo& GetAssetType(std::string_view name) {
  if (IsPrefabFile(name)) return ClassInfo::Of<SceneObject>();
  if (IsTextureFile(name)) return ClassInfo::Of<Texture>();
  if (IsAudioFile(name)) return ClassInfo::Of<AudioClip>();
  if (IsTextFile(name)) return ClassInfo::Of<TextAsset>();
  return Any();
}

}  // namespace skiff::AssetPipeline::AssetType
