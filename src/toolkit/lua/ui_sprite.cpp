/*
 * Gives scripts the widgets that show a picture. UIBasicSprite holds what they share, UISprite
 * takes its picture from an atlas by name, and UITexture takes a texture of its own.
 */
#include "toolkit/widgets/ui_sprite.h"
#include "engine/reflect/describe.h"
#include "engine/render/material.h"
#include "toolkit/widgets/ui_texture.h"

namespace skiff {
namespace {

const auto kType = DescribeEnum<UIBasicSprite::Type>(
    "UISprite.Type", "Stretched as a whole, or with a rim that keeps its size.",
    {{"Simple", UIBasicSprite::Type::Simple}, {"Sliced", UIBasicSprite::Type::Sliced}});

// The member `type` is spriteType to scripts. drawRegion is in fractions, so it keeps its meaning
// when the widget is resized.
const auto kUIBasicSprite =
    Describe<UIBasicSprite, UIWidget>("UIBasicSprite", "A widget that shows one picture.")
        .Stored("spriteType", &UIBasicSprite::type, &UIBasicSprite::SetType)
        .Stored("drawRegion", &UIBasicSprite::draw_region, &UIBasicSprite::SetDrawRegion)
        .Doc("The part of the rectangle that is drawn, in fractions of it.");

// The name means something only together with the atlas, so a script that changes the atlas may
// have to change the name too.
const auto kUISprite = Describe<UISprite, UIBasicSprite>("UISprite", "Shows a sprite of an atlas.")
                           .Stored("atlas", &UISprite::atlas, &UISprite::SetAtlas)
                           .Stored("spriteName", &UISprite::sprite_name, &UISprite::SetSpriteName);

// A border of (10, 4, 10, 4) on a picture of 64 by 32 pixels leaves a middle of 44 by 24 to
// stretch, and it counts only when spriteType is Sliced. The spelling of mutiTexPath is the key
// that scripts use, so correcting it here would break them.
const auto kUITexture =
    Describe<UITexture, UIBasicSprite>("UITexture", "Shows a texture, or a part of one.")
        .Stored("mainTexture", &UITexture::main_texture, &UITexture::SetMainTexture)
        .Stored("material", &UITexture::material, &UITexture::SetMaterial)
        .Stored("uvRect", &UITexture::uv_rect, &UITexture::SetUvRect)
        .Stored("border", &UITexture::border, &UITexture::SetBorder)
        .Doc("(left, bottom, right, top) in pixels, for when it is sliced.")
        .Stored("mutiTexPath", &UITexture::mutiTexPath, &UITexture::SetMutiTexPath)
        .Doc(
            "The content path of its texture in the base language. In another language, it loads "
            "that language's variant when it wakes.");

}  // namespace
}  // namespace skiff
