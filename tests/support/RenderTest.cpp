/*
 * Draws the scene off screen and answers questions about the picture. `Shoot` fills `shot`, and
 * the other methods read that bitmap, so they see nothing that changed since. They translate
 * between screen units, counted from the bottom left, and the bitmap's pixels, whose rows run from
 * the top and whose size may differ.
 */
#include "support/RenderTest.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>

#include "engine/core/Text.h"
#include "engine/render/Font.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Object.h"

namespace rt {
namespace {

constexpr const char* kSystemFont = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

float Difference(Color a, Color b) {
    // The largest gap in any one channel, alpha included. A tolerance of 0.02 allows about 5 steps
    // of 255 in each.
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)});
}

}  // namespace

void UseSystemFont() {
    Font::SetDefault(Font::Create([] {
        std::ostringstream bytes;
        bytes << std::ifstream(kSystemFont, std::ios::binary).rdbuf();
        return bytes.str();
    }));
}

Sprite& SolidSprite(Color color, Vec2 pixelSize) {
    // A single texel is enough, since the sprite stretches it to its size.
    return Sprite::Create(Texture::Create(Bitmap(1, 1, color)), pixelSize);
}

testing::AssertionResult Near(Color actual, Color expected, float tolerance) {
    if (Difference(actual, expected) <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure() << ToText(actual) << " is not " << ToText(expected);
}

RenderTest::RenderTest(PixelSize windowSize) : window({.size = windowSize, .offscreen = true}) {
    // As the game does, the screen takes the window's shape as far as it may.
    const PixelSize screen = LogicalScreenFor(windowSize);
    // The base class has already started the engine, so its settings are changed in place, ahead
    // of the renderer's start.
    engine->Settings().screenWidth = screen.width;
    engine->Settings().screenHeight = screen.height;
    Renderer::Start(window, Renderer::Pace::kOnRequest);
    UseSystemFont();
}

// The renderer goes with the engine, and needs the window to the last.
RenderTest::~RenderTest() { engine.reset(); }

Camera& RenderTest::AddCamera() { return Object::Create("Camera").AddComponent<Camera>(); }

void RenderTest::Shoot() {
    shot = Renderer::Current().Screenshot();
    if (const char* folder = std::getenv("ROUNDTOWN_SHOTS")) {
        // A parameterised test's name holds a slash.
        std::string test = testing::UnitTest::GetInstance()->current_test_info()->name();
        std::ranges::replace(test, '/', '-');
        // The second picture of the test "Draws/0" is saved as "Draws-0-2.png".
        shot.SavePng(std::string(folder) + "/" + test + "-" + ToText(++shotsTaken_) + ".png");
    }
}

Color RenderTest::ColorAt(Vec2 screenPoint) const {
    // Scales to the bitmap and cuts off fractions. With both 750 high, y = 10 reads row 739. A
    // point on the top or right edge itself already lies outside the bitmap.
    const glm::ivec2 pixel(screenPoint * Vec2(shot.width, shot.height) / Vec2(screen::Width(), screen::Height()));
    return shot.At(pixel.x, shot.height - 1 - pixel.y).ToColor();
}

Color RenderTest::ColorAtWorld(Vec2 worldPoint) const {
    // Uses the camera as it stands now, so moving it after the shot makes this read another place.
    return ColorAt(Camera::Main()->WorldToScreen(Vec3(worldPoint, 0)));
}

int RenderTest::CountPixels(Bounds screenRect, Color color, float tolerance) const {
    int count = 0;
    // Samples the middle of each screen pixel: a rectangle from (0, 0) to (3, 2) takes x at 0.5,
    // 1.5 and 2.5 and y at 0.5 and 1.5, six samples in all. The rectangle has to lie within the
    // screen.
    for (float y = screenRect.min.y + 0.5f; y < screenRect.max.y; ++y) {
        for (float x = screenRect.min.x + 0.5f; x < screenRect.max.x; ++x) {
            if (Difference(ColorAt({x, y}), color) <= tolerance) ++count;
        }
    }
    return count;
}

Bounds RenderTest::Extent(Color color, float tolerance) const {
    const Vec2 screenPerPixel = Vec2(screen::Width(), screen::Height()) / Vec2(shot.width, shot.height);
    // Unset until the first match; starting from an empty rectangle would draw the origin into the
    // result.
    std::optional<Bounds> extent;
    for (int y = 0; y < shot.height; ++y) {
        for (int x = 0; x < shot.width; ++x) {
            if (Difference(shot.At(x, y).ToColor(), color) > tolerance) continue;
            // Each pixel counts as a box, not a point, so a single match has a size. In a shot 100
            // high at one to one, row 0 spans y from 99 to 100.
            const Vec2 min = Vec2(x, shot.height - 1 - y) * screenPerPixel;
            const Bounds pixel{min, min + screenPerPixel};
            if (extent) {
                extent->Enclose(pixel);
            } else {
                extent = pixel;
            }
        }
    }
    return extent.value_or(Bounds{});
}

}  // namespace rt
