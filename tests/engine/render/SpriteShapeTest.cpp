#include "Shapes.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/TextMesh.h"

namespace rt {
namespace {

/// A picture of 30 by 30 pixels, at two texels to the pixel: a red border 10 wide around a middle whose left half is
/// blue and right half white.
Sprite& FramedSprite() {
    constexpr int kTexels = 60, kBorder = 20, kMiddle = kTexels / 2;
    Bitmap picture(kTexels, kTexels, kRed);
    for (int y = kBorder; y < kTexels - kBorder; ++y) {
        for (int x = kBorder; x < kTexels - kBorder; ++x) picture.At(x, y) = Pixel::From(x < kMiddle ? kBlue : kWhite);
    }
    Sprite& sprite = Sprite::Create(Texture::Create(std::move(picture)), {30, 30});
    sprite.SetBorder({10, 10, 10, 10});
    return sprite;
}

class SpriteShapeTest : public RenderTest {
protected:
    SpriteShapeTest() { AddCamera(); }

    /// Of the last shot, in logical pixels from the bottom left corner of a sprite drawn 300 by 200 at the origin.
    Color InFrame(Vec2 pixel) const { return ColorAtWorld(Vec2(-1.5f, -1) + pixel / kPixelsPerUnit); }
};

TEST_F(SpriteShapeTest, SlicedAndTiledSpritesKeepTheirBordersAndStretchOrRepeatTheirMiddle) {
    SpriteRenderer& frame = AddSquare(kWhite);
    frame.sprite = FramedSprite();
    frame.size = {3, 2};

    // Stretched, the middle blends with the border over several pixels; repeated, it keeps its texels' size.
    struct Expected {
        DrawMode mode;
        std::vector<std::pair<Vec2, Color>> points;
    };
    const Expected cases[] = {
        {DrawMode::kSliced,
         {{{5, 5}, kRed},
          {{150, 5}, kRed},
          {{7, 100}, kRed},
          {{30, 100}, kBlue},
          {{127.5f, 100}, kBlue},
          {{172.5f, 100}, kWhite},
          {{270, 100}, kWhite},
          {{295, 195}, kRed}}},
        {DrawMode::kTiled,
         {{{5, 5}, kRed},
          {{150, 5}, kRed},
          {{7, 100}, kRed},
          {{12.5f, 100}, kBlue},
          {{17.5f, 100}, kWhite},
          {{127.5f, 100}, kWhite},
          {{172.5f, 100}, kBlue},
          {{295, 195}, kRed}}},
    };
    for (const Expected& expected : cases) {
        frame.drawMode = expected.mode;
        Shoot();
        const std::string_view mode = EnumNames(expected.mode)[static_cast<int>(expected.mode)];
        for (const auto& [pixel, color] : expected.points) {
            EXPECT_TRUE(Near(InFrame(pixel), color, 0.05f)) << mode << " at " << pixel.x << "," << pixel.y;
        }
        EXPECT_TRUE(Near(ColorAtWorld({1.6f, 0}), kBlack)) << mode << " is no wider than its size";
    }

    // Seen from close by, the pixels on either side of the line where two rows of tiles meet.
    Camera::Main()->orthographicSize /= 8;
    Shoot();
    const Vec2 seam = Camera::Main()->WorldToScreen({0.575f, 0, 0});  // In a white column.
    EXPECT_TRUE(Near(ColorAt(seam - Vec2(0, 0.5f)), kWhite, 0.05f)) << "below the seam";
    EXPECT_TRUE(Near(ColorAt(seam + Vec2(0, 0.5f)), kWhite, 0.05f)) << "above the seam";
}

struct MirrorCase {
    Vec3 scale;
    bool flipX;
    Color left, right;
};

TEST_F(SpriteShapeTest, NegativeScalesAndFlipsMirrorAndZeroScalesHide) {
    SpriteRenderer& picture = AddSquare(kWhite);
    picture.sprite = Sprite::Create(Stripes({kRed, kBlue}), {200, 100});
    const MirrorCase cases[] = {
        {{1, 1, 1}, false, kRed, kBlue},    {{-1, 1, 1}, false, kBlue, kRed},  {{1, 1, 1}, true, kBlue, kRed},
        {{-1, 1, 1}, true, kRed, kBlue},    {{-1, -1, 1}, false, kBlue, kRed}, {{0, 1, 1}, false, kBlack, kBlack},
        {{0, 0, 0}, false, kBlack, kBlack}, {{1, 1, 0}, false, kRed, kBlue},
    };
    for (const MirrorCase& mirror : cases) {
        picture.Entity().SetLocalScale(mirror.scale);
        picture.flipX = mirror.flipX;
        Shoot();
        EXPECT_TRUE(Near(ColorAtWorld({-0.8f, 0}), mirror.left) && Near(ColorAtWorld({0.8f, 0}), mirror.right))
            << "scale " << mirror.scale.x << "," << mirror.scale.y << (mirror.flipX ? ", flipped" : "");
    }
}

TEST_F(SpriteShapeTest, AMirroredParentMirrorsWhereItsChildrenAreAndAFlatOneDrawsNothing) {
    Object& parent = Object::Create("parent");
    SpriteRenderer& child = AddSquare(kWhite, {2, 0, 0}, parent);
    child.sprite = Sprite::Create(Stripes({kRed, kBlue}), {200, 100});
    parent.SetLocalScale({-1, 1, 1});
    Shoot();
    EXPECT_TRUE(Near(ColorAtWorld({-2.8f, 0}), kBlue));
    EXPECT_TRUE(Near(ColorAtWorld({-1.2f, 0}), kRed));

    // Everything that draws, under a parent flattened to nothing.
    SpriteRenderer& frame = AddSquare(kWhite, {0, 0, 0}, parent);
    frame.sprite = FramedSprite();
    frame.drawMode = DrawMode::kTiled;
    frame.size = {3, 2};
    auto& line = Object::Create("line", parent).AddComponent<LineRenderer>();
    line.points = {{-3, 0, 0}, {3, 0, 0}};
    auto& text = Object::Create("text", parent).AddComponent<TextMesh>();
    text.text = "你好";
    parent.SetLocalScale({0, 0, 0});
    Shoot();
    EXPECT_EQ(CountPixels({{0, 0}, {1334, 750}}, kBlack, 0), 1334 * 750);
    parent.SetLocalScale({1, 1, 1});
    Shoot();
    EXPECT_TRUE(Near(ColorAtWorld({2.8f, 0.3f}), kBlue)) << "back from nothing";
}

}  // namespace
}  // namespace rt
