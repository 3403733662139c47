/*
 * Checks how lights change what the cameras draw, by comparing pixels with colours worked out by
 * hand. An expected colour is the surface colour times the sum of the lights that reach it, with
 * that sum capped at full brightness. The fixture's white background shows the light itself, while
 * its grey and red squares show the multiplication. Screen panels, glowing objects and a camera
 * without the world are expected to stay unlit.
 */
#include "Shapes.h"
#include "engine/render/Camera.h"
#include "engine/render/Light2D.h"
#include "engine/ui/Elements.h"

namespace rt {
namespace {

constexpr Color kDusk{0.2f, 0.4f, 0.6f, 1};
constexpr Vec2 kUiPanel{100, 100};  ///< The middle of a white panel at the screen's bottom left, in screen pixels.

/// A white world, a grey square at the origin, a red one at the right, and a white panel on the screen.
class LightTest : public RenderTest {
protected:
    LightTest() {
        AddCamera().background = kWhite;
        AddSquare({0.5f, 0.5f, 0.5f, 1});
        AddSquare(kRed, {3, 0, 0});
        AddPanel(AddCanvas(), Bounds::Around(kUiPanel, {100, 100}));
    }

    Light2D& AddLight(LightType type, Color color, Vec2 position = {0, 0}) {
        Object& object = Object::Create("light");
        object.SetLocalPosition(Vec3(position, 0));
        auto& light = object.AddComponent<Light2D>();
        light.type = type;
        light.color = color;
        return light;
    }
};

TEST_F(LightTest, TheGlobalLightMultipliesTheWorldButNotTheScreen) {
    // At half intensity the light is (0.1, 0.2, 0.3): white shows just that, grey half of it, and
    // red keeps only the 0.1.
    AddLight(LightType::kGlobal, kDusk).intensity = 0.5f;
    Shoot();
    EXPECT_TRUE(Near(ColorAtWorld({-3, 0}), {0.1f, 0.2f, 0.3f, 1})) << "the background";
    EXPECT_TRUE(Near(ColorAtWorld({0, 0}), {0.05f, 0.1f, 0.15f, 1}));
    EXPECT_TRUE(Near(ColorAtWorld({3, 0}), {0.1f, 0, 0, 1}));
    EXPECT_TRUE(Near(ColorAt(kUiPanel), kWhite));
}

TEST_F(LightTest, LocalLightsAddToTheGlobalLightUpToFullBrightness) {
    AddLight(LightType::kGlobal, kDusk);
    // In its core the sum is (0.7, 0.9, 0.6), of which the red square returns only 0.7.
    Light2D& lamp = AddLight(LightType::kLocal, {0.5f, 0.5f, 0, 1}, {3, 0});
    lamp.innerRadius = 0.5f;
    lamp.radius = 1.5f;
    AddLight(LightType::kLocal, kWhite, {-3, 2}).radius = 0.5f;
    Shoot();
    EXPECT_TRUE(Near(ColorAtWorld({-3, 0}), kDusk)) << "out of reach";
    EXPECT_TRUE(Near(ColorAtWorld({3, 0}), {0.7f, 0, 0, 1})) << "in the full strength of the lamp";
    // Above the red square, so this is the white background; at 1.4 of 1.5 units little of the
    // lamp is left, which the tolerance covers.
    EXPECT_TRUE(Near(ColorAtWorld({3, 1.4f}), {0.2f, 0.4f, 0.6f, 1}, 0.05f)) << "at the edge of its reach";
    EXPECT_TRUE(Near(ColorAtWorld({-3, 2}), kWhite)) << "no brighter than full";
    EXPECT_TRUE(Near(ColorAt(kUiPanel), kWhite));

    // Half way out of the core the lamp is at half strength.
    const Color halfWay = ColorAtWorld({4, 0});
    EXPECT_NEAR(halfWay.r, 0.2f + 0.25f, 0.05f);
    EXPECT_NEAR(halfWay.b, 0.6f, 0.02f);
}

TEST_F(LightTest, ACameraThatDoesNotSeeTheWorldDrawsItsLayerUnlit) {
    AddLight(LightType::kGlobal, kDusk);
    Camera& overlay = AddCamera();
    overlay.layers = {"UI"};
    overlay.depth = 1;
    AddSquare(kWhite, {-3, 0, 0}).Entity().SetLayer(Layer("UI"));
    Shoot();
    EXPECT_TRUE(Near(ColorAtWorld({-3, 0}), kWhite));
    // The overlay draws later but must leave the lit world visible where it has nothing to show.
    EXPECT_TRUE(Near(ColorAtWorld({-5, 0}), kDusk));
}

TEST_F(LightTest, WhatGlowsKeepsItsColoursAndItsPlaceInTheDrawOrder) {
    AddLight(LightType::kGlobal, kDusk);
    const Layer glow(kGlowLayer);
    AddSquare(kGreen, {-3, 0, 0}).Entity().SetLayer(glow);
    // A lit square half in front of a glowing one, and a glowing one half in front of a lit one.
    AddSquare(kGreen, {1.5f, 2, 0}).Entity().SetLayer(glow);
    AddSquare(kWhite, {2, 2, -1});
    AddSquare(kWhite, {-1.5f, 2, 0});
    AddSquare(kGreen, {-1, 2, -1}).Entity().SetLayer(glow);

    for (const bool withLamp : {false, true}) {
        // The lamp reaches none of the points sampled in the loop, so both passes expect the same
        // colours. It stays in the scene for the check after the loop.
        if (withLamp) AddLight(LightType::kLocal, {0.5f, 0.5f, 0, 1}, {3, 0}).radius = 0.5f;
        Shoot();
        EXPECT_TRUE(Near(ColorAtWorld({-3, 0}), kGreen)) << "glowing, lamp " << withLamp;
        EXPECT_TRUE(Near(ColorAtWorld({0, 0}), {0.1f, 0.2f, 0.3f, 1})) << "lit, lamp " << withLamp;
        // Upper right, glowing green spans 1 to 2 and lit white 1.5 to 2.5, so 1.3 sees green
        // alone and 1.8 the overlap.
        EXPECT_TRUE(Near(ColorAtWorld({1.3f, 2}), kGreen)) << "the glowing one behind, lamp " << withLamp;
        EXPECT_TRUE(Near(ColorAtWorld({1.8f, 2}), kDusk)) << "the lit one in front, lamp " << withLamp;
        EXPECT_TRUE(Near(ColorAtWorld({-1.2f, 2}), kGreen)) << "the glowing one in front, lamp " << withLamp;
        EXPECT_TRUE(Near(ColorAtWorld({-1.7f, 2}), kDusk)) << "the lit one behind, lamp " << withLamp;
    }
    EXPECT_TRUE(Near(ColorAtWorld({3, 0}), {0.7f, 0, 0, 1})) << "the lamp still lights what it reaches";
}

}  // namespace
}  // namespace rt
