/*
 * Opens the effect records, and the components that list them, to scripts. Records come about in
 * two ways: one at a time through New(), or in bulk when a length is set. Lists hold them by
 * shared pointer, so a copied list still leads to the same records.
 */
#include "engine/reflect/describe.h"
#include "scene/effects/quality_effect.h"

namespace skiff {
namespace {

// One record type serves both uses. What templates keep of it differs: object and path for an
// effect, path and offset for a sound.
const auto kAnimEffectInfo =
    Describe<AnimEffectInfo>("AnimEffectInfo", "An effect or a sound, and where it goes.")
        .Static("New()", [] { return std::make_shared<AnimEffectInfo>(); })
        .Stored("gameObject", &AnimEffectInfo::gameObject)
        .Stored("path", &AnimEffectInfo::path)
        .Stored("offset", &AnimEffectInfo::offset);

// The arrays and the counts must agree, as a clone goes by the counts. Setting EffectLength to 3
// sees to both; writing `effectLen` alone leaves the array as it is.
const auto kAnimEffect =
    Describe<AnimEffect, Component>("AnimEffect", "The effects and sounds of an animation.")
        .Stored("animName", &AnimEffect::animName)
        .Stored("effectLen", &AnimEffect::effectLen)
        .Doc("How many of the effects a clone takes over.")
        .Property("effectArray", &AnimEffect::effectArray)
        .Property("EffectLength", &AnimEffect::EffectLength, &AnimEffect::SetEffectLength)
        .Doc("Setting it resizes `effectArray` and sets `effectLen`.")
        .Stored("soundLen", &AnimEffect::soundLen)
        .Doc("How many of the sounds a clone takes over.")
        .Property("soundArray", &AnimEffect::soundArray)
        .Property("SoundLength", &AnimEffect::SoundLength, &AnimEffect::SetSoundLength)
        .Doc("Setting it resizes `soundArray` and sets `soundLen`.")
        .Stored("effectSerial1", &AnimEffect::effectSerial1)
        .Doc("For templates: the effects' objects.")
        .Stored("effectSerial2", &AnimEffect::effectSerial2)
        .Doc("For templates: the effects' paths.")
        .Stored("soundSerial1", &AnimEffect::soundSerial1)
        .Doc("For templates: the sounds' paths.")
        .Stored("soundSerial2", &AnimEffect::soundSerial2)
        .Doc("For templates: the sounds' offsets.");

// `refStars` holds plain numbers, so a change to one element of the copy does not reach this
// record.
const auto kQualityEffectInfo =
    Describe<QualityEffectInfo>("QualityEffectInfo", "The effects of one quality level.")
        .Static("New()", [] { return std::make_shared<QualityEffectInfo>(); })
        .Stored("star", &QualityEffectInfo::star)
        .Stored("refStars", &QualityEffectInfo::refStars)
        .Doc("Reads as a copy: assign the whole table.")
        .Stored("effects", &QualityEffectInfo::effects)
        .Property("RefLength", &QualityEffectInfo::RefLength, &QualityEffectInfo::SetRefLength)
        .Doc("Setting it resizes `refStars`.")
        .Property("EffectLength", &QualityEffectInfo::EffectLength,
                  &QualityEffectInfo::SetEffectLength)
        .Doc("Setting it resizes `effects`.");

// Setting Length from 2 to 5 keeps two records and adds three new ones. Below 0 or above 4096 it
// throws before the list is touched, unlike the lengths of AnimEffect, where a negative value
// counts as 0.
const auto kQualityEffect =
    Describe<QualityEffect, Component>("QualityEffect", "The effects of each quality level.")
        .Stored("effectArray", &QualityEffect::effectArray)
        .Property("Length", &QualityEffect::Length, &QualityEffect::SetLength)
        .Doc("Setting it resizes `effectArray`.");

}  // namespace
}  // namespace skiff
