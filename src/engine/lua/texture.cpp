/*
 * Tells the reflection layer which names scripts use for textures, render textures and blits, and
 * which C++ member or lambda answers each. The tables are namespace constants filled during static
 * initialisation, and nothing else in the file refers to them. Most entries point straight at a
 * member, and a lambda stands in where arguments are optional or an object has to be created.
 */
#include "engine/reflect/describe.h"
#include "engine/render/graphics.h"

namespace skiff {
namespace {

const auto kFilterMode =
    DescribeEnum<FilterMode>("FilterMode", "How a texture is sampled between its pixels.",
                             {{"Point", FilterMode::Point}, {"Bilinear", FilterMode::Bilinear}});

const auto kWrapMode = DescribeEnum<TextureWrapMode>(
    "TextureWrapMode", "How a texture is sampled beyond its edges.",
    {{"Repeat", TextureWrapMode::Repeat}, {"Clamp", TextureWrapMode::Clamp}});

// The creating lambda spells out its reference return type, because a deduced one would drop the
// reference and yield a copy instead of the created object.
const auto kTexture =
    Describe<Texture, Object>("Texture",
                              "An image to draw with. Pixel (0, 0) is at the bottom left.")
        .Static("New(width, height)",
                [](int width, int height) -> Texture& { return Create<Texture>(width, height); })
        .Doc("A transparent one, of at most 8192 a side. It lives until it is destroyed.")
        .StaticProperty("white", &Texture::White)
        .StaticProperty("transparentBlack", &Texture::TransparentBlack)
        .Property("width", &Texture::width)
        .Property("height", &Texture::height)
        .Property("filterMode", &Texture::filter_mode)
        .Property("wrapMode", &Texture::wrap_mode)
        .Method("GetPixel(x, y)", &Texture::GetPixel)
        .Method("SetPixel(x, y, color)", &Texture::SetPixel)
        .Method("GetPixelBilinear(u, v)", &Texture::GetPixelBilinear)
        .Method("LoadImage(bytes)", &Texture::LoadImage)
        .Doc(
            "From PNG, JPEG or TGA; false, with nothing changed, when the bytes are none of these.")
        .Method("EncodeToPNG()", [](Texture& texture) { return texture.image().EncodePng(); })
        .Method("EncodeToJPG(quality)",
                [](Texture& texture, std::optional<int> quality) {
                  // A given quality is passed on as it is. When it is left out, EncodeJpeg's own
                  // default applies, so the 75 in the text below has to be kept in step with that
                  // default.
                  return quality ? texture.image().EncodeJpeg(*quality)
                                 : texture.image().EncodeJpeg();
                })
        .Doc("The quality runs from 1 to 100, and is 75 when left out.");

// ReadPixels creates another texture on each call, in the same way as New does, so a script that
// calls it repeatedly has to destroy the results.
const auto kRenderTexture =
    Describe<RenderTexture, Texture>("RenderTexture", "A texture that cameras and blits draw into.")
        .Static("New(width, height)",
                [](int width, int height) -> RenderTexture& {
                  return Create<RenderTexture>(width, height);
                })
        .Doc("It lives until it is destroyed.")
        .Method(
            "ReadPixels()",
            [](RenderTexture& drawn) -> Texture& { return Create<Texture>(drawn.ReadPixels()); })
        .Doc("A new texture with what has been drawn, whose pixels can be read and encoded.");

const auto kGraphics =
    DescribeStatics("Graphics", "Drawing outside of cameras.")
        .Static("Blit(source, destination, material)", &Graphics::Blit)
        .Doc("Stretches a texture over a render texture, through the material if there is one.");

}  // namespace
}  // namespace skiff
