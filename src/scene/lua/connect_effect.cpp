/*
 * Publishes the beam that is stretched between two targets to scripts, as one description built
 * during static initialization. Scripts can assign the fields singly or pass the targets, offsets
 * and timing together through `Set`.
 */
#include "scene/effects/connect_effect.h"

#include "engine/reflect/describe.h"

namespace skiff {
namespace {

// Each `Doc` describes the entry registered just before it, so a new entry goes after the `Doc` of
// its predecessor; put between the two, it would take over the text.
const auto kConnectEffect =
    Describe<ConnectEffect, Component>("ConnectEffect",
                                       "Stretches its object, along z, between two targets.")
        .Stored("m_Target1", &ConnectEffect::m_Target1)
        .Stored("m_Target2", &ConnectEffect::m_Target2)
        .Stored("m_HeightOffset1", &ConnectEffect::m_HeightOffset1)
        .Stored("m_HeightOffset2", &ConnectEffect::m_HeightOffset2)
        .Stored("m_RepeatTex", &ConnectEffect::m_RepeatTex)
        .Stored("m_TexScaleFactor", &ConnectEffect::m_TexScaleFactor)
        .Doc("How often the textures repeat for each unit of length.")
        .Stored("m_ScaleVec", &ConnectEffect::m_ScaleVec)
        .Doc("The textures' tiling; x follows the length.")
        .Method(
            "Set(tg1, tg2, heightOffset1, heightOffset2, repeatTex, texScaleFac, shootLife, "
            "shootEase)",
            &ConnectEffect::Set)
        .Doc("With a `shootLife` above 0, the beam takes that long to grow from `tg2` to `tg1`.")
        .Method("UpdatePos()", &ConnectEffect::UpdatePos)
        .Doc("Places the beam now, as each frame does when a target has moved.")
        .Method("UpdateTiling()", &ConnectEffect::UpdateTiling);

}  // namespace
}  // namespace skiff
