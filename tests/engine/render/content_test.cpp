/*
 * Checks how images, textures, shaders, materials and meshes are read from bytes and files. Python
 * scripts write and read PNGs, so that the engine's encoder and decoder are not tested merely
 * against each other. File tests write into the test's package and fetch the result through
 * Resources::Load, where good files become objects and damaged ones give null and an error.
 */
#include "engine/content/asset.h"
#include "engine/render/stage.h"
#include "support/process.h"

namespace skiff {
namespace {

using namespace std::string_literals;
using RenderContentTest = StageTest;

// Writes a PNG of the given size, whose rows from the top are red, green / blue, half-clear white.
constexpr const char* kWritePng = R"(
import struct, sys, zlib
def chunk(kind, data):
    return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data))
side = int(sys.argv[1])
rows = bytes([0, 255,0,0,255, 0,255,0,255,  0, 0,0,255,255, 255,255,255,128])
sys.stdout.buffer.write(b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>II5B', side, side, 8, 6, 0, 0, 0))
                        + chunk(b'IDAT', zlib.compress(rows)) + chunk(b'IEND', b''))
)";

// Prints the size of a PNG of one chunk of data, and its first pixel, which no filter changes.
constexpr const char* kReadPng = R"(
import struct, sys, zlib
png = sys.stdin.buffer.read()
at = png.index(b'IDAT')
rows = zlib.decompress(png[at + 4:at + 4 + struct.unpack('>I', png[at - 4:at])[0]])
print(*struct.unpack('>II', png[16:24]), *rows[1:5], end='')
)";

TEST_F(RenderContentTest, ImagesAgreeWithAnotherCodec) {
  Image image = Image::Decode(OutputOf({"python3", "-c", kWritePng, "2"}));
  // A PNG stores its top row first, while GetPixel counts y from the bottom, so the red pixel that
  // was written first is at (0, 1).
  EXPECT_THAT(image.GetPixel(0, 1), IsColor(kRed, 0));
  EXPECT_THAT(image.GetPixel(0, 0), IsColor(kBlue, 0));
  EXPECT_THAT(image.GetPixel(1, 0), IsColor({1, 1, 1, 0.5f}));
  // This checks the other direction. The reader takes a single IDAT chunk, so the encoder must put
  // all its data in one.
  EXPECT_EQ(OutputOf({"python3", "-c", kReadPng}, image.EncodePng()), "2 2 255 0 0 255");

  Image flat(16, 8);
  flat.Fill({0.2f, 0.6f, 1});
  // JPEG loses detail, so the picture is one flat colour and the match is not exact, as it is for
  // the PNG's red and blue.
  EXPECT_THAT(Image::Decode(flat.EncodeJpeg(90)).GetPixel(15, 7), IsColor({0.2f, 0.6f, 1}));
}

TEST_F(RenderContentTest, ATextureSurvivesBytesThatAreNoImage) {
  auto& texture = Create<Texture>(3, 3);
  Bytes good = Image(8, 8).EncodePng();
  // The closing IEND chunk takes 12 bytes, so cutting 30 also removes 18 bytes before it. The last
  // case claims 16000 by 16000 pixels but carries the data of a 2 by 2 image.
  for (Bytes bad : {""s, "GIF89a, which is not read at all"s, good.substr(0, good.size() - 30),
                    OutputOf({"python3", "-c", kWritePng, "16000"})}) {
    EXPECT_FALSE(texture.LoadImage(bad));
  }
  // The failed loads must leave the texture at its old size, and still able to load a good image.
  EXPECT_EQ(texture.width(), 3);
  EXPECT_TRUE(texture.LoadImage(good));
  EXPECT_EQ(texture.width(), 8);
  EXPECT_THAT(ErrorOf("Texture.New(100000, 100000)"), testing::HasSubstr("8192"));
  EXPECT_THAT(ErrorOf("RenderTexture.New(0, 4)"), testing::HasSubstr("at least 1 by 1"));
}

TEST_F(RenderContentTest, BilinearSamplingClampsOrRepeats) {
  auto& texture = Create<Texture>(2, 1);
  texture.SetPixel(0, 0, kBlack);
  texture.SetPixel(1, 0, kWhite);
  // With two texels, the centres lie at u = 0.25 and 0.75. At 0.375 the sample is a quarter of the
  // way from black to white.
  EXPECT_FLOAT_EQ(texture.GetPixelBilinear(0.375f, 0.5f).r, 0.25f);
  // Coordinates far outside clamp to the last texel, here the white one.
  EXPECT_FLOAT_EQ(texture.GetPixelBilinear(1e30f, -3).r, 1);
  texture.wrap_mode = TextureWrapMode::Repeat;
  // When repeating, -2 is the same as 0, the seam where the white texel from the far side meets
  // the black one, so the two mix evenly.
  EXPECT_FLOAT_EQ(texture.GetPixelBilinear(-2, 0.5f).r, 0.5f);
}

TEST_F(RenderContentTest, ALoadedShaderHidesTheBuiltInOneWhileItLasts) {
  // The parser has to cope with a trailing comment and with CRLF line ends.
  Shader& loaded = Shader::Load("name Unlit/Texture // ours\r\nqueue 7\r\n#fragment\r\n");
  // Other built-in shaders stay within reach while a loaded one takes the name Unlit/Texture.
  ASSERT_TRUE(Shader::Find("Lit/Simple"));
  EXPECT_EQ(Shader::Find("Unlit/Texture"), &loaded);
  // A new material takes its queue from its shader.
  EXPECT_EQ(Create<Material>(&loaded).render_queue(), 7);
  DestroyNow(&loaded);
  // Once the loaded shader is destroyed, its name leads to the built-in one again.
  EXPECT_EQ(Shader::Find("Unlit/Texture")->definition().queue, RenderQueue::kOpaque);
  EXPECT_EQ(Shader::Find("Unlit/Nothing"), nullptr);
}

TEST_F(RenderContentTest, FilesBecomeMaterialsAndMeshes) {
  package.Write("resources/Bricks.png", Image(2, 2).EncodePng());
  package.Write("resources/Wall.mat", R"({"shader": "Lit/Model", "renderQueue": 2001, "properties":
      {"_Alpha": 0.5, "_MainTex_ST": [4, 2, 0.5, 0], "_MainTex": {"asset": "Bricks.png"}}})");
  package.Write("resources/Slab.mesh",
                R"({"primitive": "Box", "size": [2, 1, 4], "center": [0, 0.5, 0]})");
  SetGlobal("wall", Resources::Load("Wall"));
  SetGlobal("slab", Resources::Load("Slab"));
  // _MainTex_ST holds the scale in its first two numbers and the offset in the last two.
  // Properties that the file leaves out keep the shader's defaults and still count as present. The
  // slab is 1 high around y = 0.5, so its bottom is at 0.
  Run(R"(
    assert(wall.name == "Wall" and wall.shader.name == "Lit/Model" and wall.renderQueue == 2001)
    assert(wall:GetFloat("_Alpha") == 0.5 and wall.mainTexture.name == "Bricks")
    assert(wall:GetTextureScale("_MainTex").x == 4 and wall:GetTextureOffset("_MainTex").x == 0.5)
    assert(wall:GetColor("_ColorAlpha").a == 1, "the shader's default")
    assert(wall:HasProperty("_Outline") and not wall:HasProperty("_AlphaTex"))
    assert(slab.bounds.min.y == 0 and slab.bounds.size.z == 4))");
}

TEST_F(RenderContentTest, DamagedFilesAreRefusedWithTheReason) {
  const std::array<std::string, 3> cases[] = {
      {"a.shader", "name A\nblend One Sideways\n#fragment", "line 2: \"Sideways\""},
      {"b.shader", "name B\nproperty _V 1 2 3 4 5\n#fragment", "line 2: \"5\" is left over"},
      {"c.shader", "name C\n", "no #fragment"},
      {"d.mat", R"({"shader": "Lit/Simple", "propertes": {}})", "unknown key \"propertes\""},
      {"e.mat", R"({"shader": "Lit/Simple", "properties": {"_V": [1,2,3,4,5]}})", "\"_V\""},
      {"f.mesh", R"({"positions": [0,0,0], "subMeshes": [[0,0,1]]})", "not that of a vertex"},
      {"g.mesh", R"({"positions": [0,0,0], "uvs": [0,0,1,1], "subMeshes": []})", "\"uvs\""},
      {"h.mesh", R"({"positions": [0,0], "subMeshes": []})", "groups of 3"},
      {"i.mesh", R"({"primitive": "Teapot"})", "Teapot"},
      {"j.rendertexture", R"({"width": 1e12, "height": 1})", "8192"},
  };
  for (const auto& [name, text, reason] : cases) {
    package.Write("resources/" + name, text);
    // A refused file yields null, and the log has to give both the reason and the file's name, or
    // an author could not find the mistake.
    EXPECT_EQ(Resources::Load(name), nullptr) << name;
    EXPECT_TRUE(Logged(reason)) << name;
    EXPECT_TRUE(TakeError(name));
  }
}

}  // namespace
}  // namespace skiff
