/*
 * Binds the script names of the movie player to its fields and methods, during static
 * initialisation.
 */
#include "engine/video/video_player.h"

#include "engine/reflect/describe.h"

namespace skiff {
namespace {

// The event numbers 61 and 62 appear only as words in this text, so they have to be changed by
// hand if the events are ever renumbered. As the url is read when preparing, a new one set on a
// prepared player does not change the movie that is already open.
const auto kVideoPlayer =
    Describe<VideoPlayer, Component>(
        "VideoPlayer",
        "Plays a movie file into a texture while it is active. A UIEventHandler beside it reports "
        "when it is prepared (61) and when it has reached its end (62).")
        .Stored("url", &VideoPlayer::url)
        .Doc("A local file; a relative path starts in the package. It is read when preparing.")
        .Stored("isLooping", &VideoPlayer::looping)
        .Stored("playOnEnable", &VideoPlayer::play_on_enable)
        .Property("texture", &VideoPlayer::texture)
        .Doc("Always the same one. It takes the movie's size once that is prepared.")
        .Property("isPrepared", &VideoPlayer::prepared)
        .Property("isPlaying", &VideoPlayer::playing)
        .Method("Prepare()", &VideoPlayer::Prepare)
        .Doc("Opens the movie in the background, and shows its first picture.")
        .Method("Play()", &VideoPlayer::Play)
        .Doc("Prepares first, if need be.")
        .Method("Stop()", &VideoPlayer::Stop)
        .Doc("Closes the movie. The texture keeps the last picture.");

}  // namespace
}  // namespace skiff
