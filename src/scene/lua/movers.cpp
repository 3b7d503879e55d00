/*
 * Describes five components that move, turn or shake their object, along with the direction enum
 * that one of them takes. Each constant is independent of the others, except that the shaker's
 * direction field and its first `Begin` use the enum described at the top. The constants are built
 * from top to bottom during static initialization, so the enum is there before the shaker.
 */
#include "engine/lua/animation_curve.h"
#include "engine/reflect/describe.h"
#include "scene/effects/camera_shake.h"
#include "scene/effects/effect_shaker.h"
#include "scene/effects/face_to_camera.h"
#include "scene/effects/random_rotate.h"
#include "scene/effects/screen_path_move.h"

namespace skiff {
namespace {

using Dir = EffectShaker::Dir;

// The script names are screen-like words while the text gives the axes: Horizontal, Vertical and
// Straight stand for x, y and z in that order.
const auto kDir = DescribeEnum<Dir>("EffectShaker.Dir", "The axis of a shake: none, x, y or z.",
                                    {{"None", Dir::None},
                                     {"Horizontal", Dir::Horizontal},
                                     {"Vertical", Dir::Vertical},
                                     {"Straight", Dir::Straight}});

// `Begin` is registered twice under one signature text: once for a real `Dir` value, once for a
// plain integer. Both must keep the same parameter order, as scripts see only the one form.
const auto kEffectShaker =
    Describe<EffectShaker, Component>("EffectShaker", "Swings its object along one local axis.")
        .Stored("m_Dir", &EffectShaker::m_Dir)
        .Doc("Any other than None begins a shake in the first frame.")
        .Stored("m_Power", &EffectShaker::m_Power)
        .Stored("m_Period", &EffectShaker::m_Period)
        .Stored("m_Duration", &EffectShaker::m_Duration)
        .Doc("The seconds over which it dies down; with 0 or less it never ends.")
        .Method("Begin(dir, power, time, durantion)", &EffectShaker::Begin)
        .Doc("`time` is the period. A shake that is under way goes on too.")
        .Method("Begin(dir, power, time, durantion)",
                [](EffectShaker& shaker, int /*dir*/, float power, float period, float duration) {
                  // The integer is dropped, not converted: a call with 1, 2, 0.5 and 3 reaches the
                  // shaker as None with power 2, period 0.5 and duration 3. Casting the number to
                  // `Dir` instead would change what such scripts do.
                  shaker.Begin(Dir::None, power, period, duration);
                })
        .Doc("A number that is no direction counts as None.");

// The two ways to end a shake differ in where the object is left: `Stop` keeps the displacement of
// the moment, `Reset` goes back to `mOriginalPosition`.
const auto kCameraShake =
    Describe<CameraShake, Component>("CameraShake", "Jolts its object in wandering directions.")
        .Stored("mShakeCurve", &CameraShake::mShakeCurve)
        .Doc("Keys of {time, strength} from time 0 to 1, used while `mWeakening` is set.")
        .Stored("mDuration", &CameraShake::mDuration)
        .Stored("mSpeed", &CameraShake::mSpeed)
        .Stored("mMagnitude", &CameraShake::mMagnitude)
        .Stored("mWeakening", &CameraShake::mWeakening)
        .Property("mPlaying", &CameraShake::mPlaying)
        .Property("mOriginalPosition", &CameraShake::mOriginalPosition)
        .Doc("The local position when the last shake began.")
        .Method("Play(duration, speed, magnitude, weakening)", &CameraShake::Play)
        .Method("Stop()", &CameraShake::Stop)
        .Doc("Leaves the object where it is.")
        .Method("Reset()", &CameraShake::Reset)
        .Doc("Stops a shake that is under way and puts the object back.");

// There are no fields to store here; a path is given whole through `Set`. With 2 seconds for a
// segment and a `smooth` of 0.25, the bend takes up the last 0.5 seconds.
const auto kScreenPathMove =
    Describe<ScreenPathMove, Component>("ScreenPathMove", "Moves its object along screen points.")
        .Method("Set(uiCam, srcPos, transTime, smooth)", &ScreenPathMove::Set)
        .Doc(
            "`transTime` has the seconds of each segment. Over its last `smooth` part, from 0 to "
            "1, a segment bends into the next.");

const auto kRandomRotate =
    Describe<RandomRotate, Component>("RandomRotate",
                                      "Turns its object to random local angles when enabled.")
        .Stored("minX", &RandomRotate::minX)
        .Stored("maxX", &RandomRotate::maxX)
        .Stored("minY", &RandomRotate::minY)
        .Stored("maxY", &RandomRotate::maxY)
        .Stored("minZ", &RandomRotate::minZ)
        .Stored("maxZ", &RandomRotate::maxZ)
        .Stored("open", &RandomRotate::open)
        .Doc("While it is off, the object is left alone.");

// Since `targetCamera` is read in the first frame, a script that wants another camera than the
// main one has to assign it before then.
const auto kFaceToCamera =
    Describe<FaceToCamera, Component>("FaceToCamera", "Keeps its object turned as a camera is.")
        .Stored("targetCamera", &FaceToCamera::targetCamera)
        .Doc("Read in the first frame; the main camera when there is none.")
        .Stored("reverseFace", &FaceToCamera::reverseFace);

}  // namespace
}  // namespace skiff
