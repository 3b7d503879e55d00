/*
 * Describes atlases and the pictures within them to the reflection layer. A picture is a plain
 * record of numbers, while the atlas is a component that takes changes through setters, and this
 * difference decides when a script has to report a change itself.
 */
#include "toolkit/widgets/ui_atlas.h"
#include "engine/reflect/describe.h"
#include "engine/render/material.h"

namespace skiff {
namespace {

// These are bare members without setters, so writing one tells no atlas about it; hence
// `MarkAsChanged` on the atlas.
const auto kUISpriteData =
    Describe<UISpriteData>(
        "UISpriteData", "A picture of an atlas, in pixels from the top-left corner of its texture.")
        .Stored("name", &UISpriteData::name)
        .Stored("x", &UISpriteData::x)
        .Stored("y", &UISpriteData::y)
        .Stored("width", &UISpriteData::width)
        .Stored("height", &UISpriteData::height)
        .Stored("border", &UISpriteData::border)
        .Doc("(left, bottom, right, top): the rim that a sliced sprite does not stretch.")
        .Stored("padding", &UISpriteData::padding)
        .Doc("(left, bottom, right, top): the empty margin that was trimmed off.");

// Assigning one of the stored properties calls its setter. `alphaTextue` has a getter alone, and
// its name is spelled as in the C++ member.
const auto kUIAtlas = Describe<UIAtlas, Component>("UIAtlas", "Named pictures within one texture.")
                          .Stored("material", &UIAtlas::material, &UIAtlas::SetMaterial)
                          .Stored("texture", &UIAtlas::texture, &UIAtlas::SetTexture)
                          .Stored("sprites", &UIAtlas::sprites, &UIAtlas::SetSprites)
                          .Stored("replacement", &UIAtlas::replacement, &UIAtlas::SetReplacement)
                          .Doc("Another atlas that answers in this one's place.")
                          .Property("alphaTextue", &UIAtlas::alphaTextue)
                          .Doc("The texture in the \"_AlphaTex\" slot of its material.")
                          .Method("GetSprite(name)", &UIAtlas::GetSprite)
                          .Method("MarkAsChanged()", &UIAtlas::MarkAsChanged)
                          .Doc("Call it after changing one of its sprites.");

}  // namespace
}  // namespace skiff
