/*
 * Exposes UILabelHUD to scripts, with the text style properties that WithTextStyle adds around the
 * description. Fields such as mWidth are written directly and show only after a rebuild, which a
 * script asks for through markChange or GenerateMesh. The two vertex helpers work on lists passed
 * by value and return the results.
 */
#include "ui/hud/ui_label_hud.h"

#include "toolkit/lua/text_style_properties.h"

namespace skiff {
namespace {

// The "five after it" are the entries from mWidth to mPremultiply; a field added or moved among
// them makes that count wrong.
const auto kLabelHud =
    WithTextStyle(Describe<UILabelHUD, Component>(
                      "UILabelHUD",
                      "A label with a mesh of its own, outside any panel's draw calls. It needs a "
                      "`bitmapFont`, and draws no emoji."))
        .Stored("mColor", &UILabelHUD::mColor)
        .Doc("This and the five after it count from the next rebuild.")
        .Stored("mWidth", &UILabelHUD::mWidth)
        .Stored("mHeight", &UILabelHUD::mHeight)
        .Stored("mScale", &UILabelHUD::mScale)
        .Stored("mDrawRegion", &UILabelHUD::mDrawRegion)
        .Stored("mPremultiply", &UILabelHUD::mPremultiply)
        .Property("markChange", &UILabelHUD::markChange, &UILabelHUD::SetMarkChange)
        .Doc("True has the mesh rebuilt in this frame's late pass.")
        .Method("GenerateMesh()", &UILabelHUD::GenerateMesh)
        .Method("ApplyOffset(verts, start)",
                [](UILabelHUD& label, std::vector<Vector3> verts, size_t start) {
                  // The list came in by value, so the script sees the change only in what is
                  // returned.
                  label.ApplyOffset(verts, start);
                  return verts;
                })
        .Doc("Gives the vertices, lifted by the text's height from `start` (counted from 0) on.")
        .Method("ApplyShadow(verts, uvs, cols, start, finish, x, y)",
                [](UILabelHUD& label, std::vector<Vector3> verts, std::vector<Vector2> uvs,
                   std::vector<Color> cols, size_t start, size_t end, float x, float y) {
                  label.ApplyShadow({verts, uvs, cols}, start, end, x, y);
                  return std::tuple(verts, uvs, cols);
                })
        .Doc("Gives the three lists with that range copied to the end and turned into its shadow.");

}  // namespace
}  // namespace skiff
