#pragma once

#include <string>

#include "engine/os/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "support/EngineTest.h"

namespace rt {

/// Makes the system's copy of the game's typeface the default font. It needs no renderer.
void UseSystemFont();

/// A new sprite of one colour, with its size in logical pixels.
Sprite& SolidSprite(Color color, Vec2 pixelSize = {100, 100});

/// `EXPECT_TRUE(Near(ColorAt({10, 10}), kWhite));`
testing::AssertionResult Near(Color actual, Color expected, float tolerance = 0.02f);

/// An engine that draws off screen, on request, and has a default font. Its screen has the shape that the game would
/// choose for the window. When the environment variable ROUNDTOWN_SHOTS names a folder, every picture taken is saved
/// there under the test's name.
class RenderTest : public EngineTest {
protected:
    explicit RenderTest(PixelSize windowSize = WindowSettings().size);
    ~RenderTest() override;

    /// A camera on the origin, at 100 pixels to the unit, with a black background.
    Camera& AddCamera();

    /// Draws the scene as it is now into `shot`. It runs no frame.
    void Shoot();
    /// Of the last shot, in screen pixels from the bottom left.
    Color ColorAt(Vec2 screenPoint) const;
    /// Of the last shot, through the main camera.
    Color ColorAtWorld(Vec2 worldPoint) const;
    /// How many pixels of the last shot within a rectangle of the screen are near that colour.
    int CountPixels(Bounds screenRect, Color color, float tolerance = 0.25f) const;
    /// The smallest rectangle of the screen that holds every pixel of the last shot near that colour; empty at the
    /// origin when there is none.
    Bounds Extent(Color color, float tolerance = 0.25f) const;

    Window window;
    Bitmap shot;

private:
    int shotsTaken_ = 0;
};

}  // namespace rt
