#include "engine/audio/audio_source.h"
#include "engine/reflect/describe.h"

namespace skiff {
namespace {

const auto kAudioClip =
    Describe<AudioClip, Object>("AudioClip", "A sound held in memory.")
        .Property("length", [](AudioClip& clip) { return clip.data()->seconds(); })
        .Doc("In seconds.")
        .Property("samples", [](AudioClip& clip) { return clip.data()->frames(); })
        .Doc("How many each channel has.")
        .Property("channels", [](AudioClip& clip) { return clip.data()->channels; })
        .Property("frequency", [](AudioClip& clip) { return clip.data()->rate; })
        .Doc("Samples per second.");

const auto kAudioSource =
    Describe<AudioSource, Component>("AudioSource", "Plays a clip while it is active.")
        .Stored("clip", &AudioSource::clip)
        .Stored("volume", &AudioSource::volume, &AudioSource::SetVolume)
        .Doc("From 0 to 1.")
        .Stored("loop", &AudioSource::loop, &AudioSource::SetLoop)
        .Stored("playOnEnable", &AudioSource::play_on_enable)
        .Property("isPlaying", &AudioSource::playing)
        .Method("Play()", &AudioSource::Play)
        .Doc("From the clip's beginning.")
        .Method("Stop()", &AudioSource::Stop);

}  // namespace
}  // namespace skiff
