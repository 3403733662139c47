/*
 * Checks when a stored texture is decoded, released and decoded again, and how sprites are batched
 * into draw calls. The fixture's texture loads its fields at once but reads its WebP bytes through
 * a callback that counts each call, so the tests see decoding from outside. A shot is what
 * triggers decoding, and a release only drops pictures that are no longer shown.
 */
#include <nlohmann/json.hpp>
#include <webp/encode.h>

#include "Shapes.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Loading.h"
#include "engine/scene/Scene.h"

namespace rt {
namespace {

std::string WebPOf(const Bitmap& picture) {
    std::uint8_t* bytes = nullptr;
    // The encoder reads raw bytes from the first pixel on, so Pixel must be laid out as r, g, b, a
    // without gaps. The stride is in bytes, not pixels.
    const std::size_t size = WebPEncodeLosslessRGBA(&picture.pixels[0].r, picture.width, picture.height,
                                                    picture.width * static_cast<int>(sizeof(Pixel)), &bytes);
    std::string file(bytes, bytes + size);
    // The encoder allocated the buffer, so its library must free it, after the copy.
    WebPFree(bytes);
    return file;
}

class TextureMemoryTest : public RenderTest {
protected:
    TextureMemoryTest() { AddCamera(); }

    /// A texture as a bundle stores it: a green WebP file that is read when the texture is decoded.
    Texture& StoredTexture() {
        auto& texture = CreateAsset<Texture>("green");
        const AssetResolver resolver{.payload = [this](std::string_view) -> Payload {
            // Only this inner function counts; asking the resolver for the payload does not. It
            // captures the fixture, which must outlive any decoding.
            return [this] {
                ++decodes;
                return WebPOf(Bitmap(4, 4, kGreen));
            };
        }};
        LoadFields(texture, Json::parse(R"({"file": "green.webp", "width": 4, "height": 4})"), resolver);
        return texture;
    }

    int decodes = 0;
};

TEST_F(TextureMemoryTest, APictureIsDecodedWhenFirstShownAndAgainAfterARelease) {
    Texture& texture = StoredTexture();
    SpriteRenderer& square = AddSquare(kWhite);
    square.sprite = Sprite::Create(texture, {100, 100});
    square.Entity().SetActive(false);
    Shoot();
    EXPECT_EQ(decodes, 0) << "not before it is shown";

    square.Entity().SetActive(true);
    Shoot();
    Shoot();
    EXPECT_EQ(decodes, 1);
    EXPECT_TRUE(texture.IsLoaded());
    EXPECT_TRUE(Near(ColorAtWorld({0, 0}), kGreen));

    Scene::Current().ReleaseUnusedAssets();
    Shoot();
    EXPECT_TRUE(texture.IsLoaded()) << "kept while it is shown";

    // Hiding alone does not unload; the release after it does, and the next shot must not bring
    // the picture back.
    square.Entity().SetActive(false);
    Scene::Current().ReleaseUnusedAssets();
    Shoot();
    EXPECT_FALSE(texture.IsLoaded());
    EXPECT_EQ(decodes, 1);

    square.Entity().SetActive(true);
    Shoot();
    EXPECT_EQ(decodes, 2);
    EXPECT_TRUE(Near(ColorAtWorld({0, 0}), kGreen));
}

TEST_F(TextureMemoryTest, ShapesOffTheScreenAreDecodedButNotDrawnAndTheRestShareDrawCalls) {
    Texture& stored = StoredTexture();
    Sprite& sprite = Sprite::Create(stored, {10, 10});
    constexpr int kSquares = 50;
    // At 100 pixels to the unit the screen of 1334 ends near x = -6.7, so all squares are out of
    // sight.
    for (int i = 0; i < kSquares; ++i) AddSquare(kWhite, {-10, 0, 0}).sprite = sprite;
    Shoot();
    EXPECT_EQ(Renderer::Current().DrawCalls(), 0);
    EXPECT_EQ(decodes, 1) << "decoded with the rest, so that panning to them does not stall";

    const std::vector<Ref<Object>> squares = Scene::Current().Root().Children();
    // Child 0 of the root is the camera, made by the fixture, hence i + 1. The squares now run
    // from -2.5 to 2.4.
    for (int i = 0; i < kSquares; ++i) squares[i + 1]->SetLocalPosition({i * 0.1f - 2.5f, 0, 0});
    Shoot();
    EXPECT_EQ(Renderer::Current().DrawCalls(), 1);
    EXPECT_EQ(Renderer::Current().Triangles(), 2 * kSquares);

    AddSquare(kRed, {0, 1, 0});
    // Drawn after the red square, it cannot join the first fifty without changing the draw order.
    AddSquare(kWhite, {0, -1, 0}).sprite = sprite;
    Shoot();
    EXPECT_EQ(Renderer::Current().DrawCalls(), 3) << "another texture between two runs of the same";
}

}  // namespace
}  // namespace rt
