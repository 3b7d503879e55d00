/*
 * Makes the full-screen movie player usable from scripts: a single constant, built during static
 * initialization, records its static starter, its two fields and `Setup` under their script names.
 */
#include "scene/movie/cg_player.h"

#include "engine/reflect/describe.h"

namespace skiff {
namespace {

const auto kCGPlayer =
    Describe<CGPlayer, Component>(
        "CGPlayer", "Plays a movie over the whole screen, until it ends or the user touches it.")
        .Static("PlayCG(cgPath, onFinish)", &CGPlayer::PlayCG)
        .Doc("A relative path starts in the package. `onFinish` is called after a failure too.")
        .Stored("cgPath", &CGPlayer::cgPath)
        .Property("onFinish", &CGPlayer::onFinish)
        .Method("Setup(cgPath, onFinish)", &CGPlayer::Setup);

}  // namespace
}  // namespace skiff
