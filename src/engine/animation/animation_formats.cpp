// Decodes ".anim", ".controller" and ".overridecontroller" files. Each class's header shows the
// form.
#include "engine/animation/animator_controller.h"
#include "engine/content/json_asset.h"
#include "engine/lua/animation_curve.h"

namespace skiff {
namespace {

using namespace JsonAsset;

const Json& ListAt(const Json& object, const char* key) {
  const Json& list = object.at(key);
  if (!list.is_array()) throw FormatError(fmt::format("\"{}\" takes a list", key));
  return list;
}

// A missing property gives three curves without keys, which Apply then leaves alone.
AnimationTrack::Axes ReadAxes(const Json& track, const char* property) {
  AnimationTrack::Axes axes;
  if (!track.contains(property)) return axes;
  ExpectObject(track[property], {"x", "y", "z"});
  for (const auto& axis : track[property].items()) {
    auto keys = axis.value().get<std::vector<std::vector<double>>>();
    // The letters map to 0, 1 and 2 ('z' - 'x' is 2), so this index holds only for the three keys
    // listed above. The rows go through the conversion for script values, which keeps one form of
    // curve for scripts and files.
    axes[axis.key()[0] - 'x'] = FromValue<AnimationCurve>(ToValue(keys));
  }
  return axes;
}

Object& DecodeClip(const AssetFile& file) {
  Json json = ParseObject(file.bytes, {"wrapMode", "tracks"});
  // A file without a mode is treated as if it had named "Default".
  auto wrap_mode = FromValue<WrapMode>(ToValue(json.value("wrapMode", "Default")));
  std::vector<AnimationTrack> tracks;
  for (const Json& entry : ListAt(json, "tracks")) {
    ExpectObject(entry, {"path", "position", "rotation", "scale"});
    // This reference is good only until the next emplace_back, which may move the tracks.
    AnimationTrack& track = tracks.emplace_back();
    track.path = entry.value("path", "");
    track.position = ReadAxes(entry, "position");
    track.rotation = ReadAxes(entry, "rotation");
    track.scale = ReadAxes(entry, "scale");
  }
  // The tracks must be complete by now, because the clip measures its length once, in its
  // constructor.
  auto& clip = Create<AnimationClip>(std::move(tracks));
  clip.wrap_mode = wrap_mode;
  return clip;
}

Object& DecodeController(const AssetFile& file) {
  Json json = ParseObject(file.bytes, {"states"});
  std::vector<AnimatorController::State> states;
  for (const Json& entry : ListAt(json, "states")) {
    ExpectObject(entry, {"name", "clip"});
    auto* clip = Referred<AnimationClip>(file, entry.at("clip"), "clip");
    // The order of the list is kept, since an animator refers to a state by its index and starts
    // at 0. A state with a null clip still exists, but entering it halts playback.
    states.push_back({entry.at("name").get<std::string>(), clip});
  }
  return Create<AnimatorController>(std::move(states));
}

Object& DecodeOverrideController(const AssetFile& file) {
  Json json = ParseObject(file.bytes, {"controller", "overrides"});
  auto* base = Referred<AnimatorController>(file, json.at("controller"), "controller");
  // Must come before the dereference below. A null clip elsewhere is tolerated; a null controller
  // is not.
  if (!base) throw FormatError("there is no controller to override");
  std::vector<ClipOverride> overrides;
  if (json.contains("overrides")) {
    for (const Json& entry : ListAt(json, "overrides")) {
      ExpectObject(entry, {"base", "clip"});
      // An entry with a null base is passed over when applied, and one with a null clip leaves the
      // base playing.
      overrides.push_back({Referred<AnimationClip>(file, entry.at("base"), "clip"),
                           Referred<AnimationClip>(file, entry.at("clip"), "clip")});
    }
  }
  // If the base is itself an override controller, its replacements are copied first, and those of
  // this file then go on top.
  auto& controller = Create<AnimatorOverrideController>(*base);
  controller.ApplyOverrides(overrides);
  return controller;
}

const AssetFormat kClipFormat({".anim"}, DecodeClip);
const AssetFormat kControllerFormat({".controller"}, DecodeController);
const AssetFormat kOverrideControllerFormat({".overridecontroller"}, DecodeOverrideController);

}  // namespace
}  // namespace skiff
