// A crowd that fills a room three screens wide, seen through a camera that pans across it: what drawing many small
// sprites costs, and how far that lies above what the same pictures cost when drawn with no engine at all.
#include <chrono>
#include <cstdlib>
#include <stdexcept>

#include "Figure.h"
#include "Programs.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/input/EventPump.h"
#include "engine/os/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Object.h"

namespace rt::bench {
namespace {

// The floor program draws the same pictures, and these numbers must stay as it has them.
constexpr PixelSize kScreen{1334, 750};
constexpr int kUnits = 1000, kSpritesPerUnit = 5, kFrames = 300;
constexpr int kRoomWidth = 3 * kScreen.width, kRoomHeight = 700;  ///< Where the units stand, in pixels.
constexpr int kUnitSpreadX = 37, kUnitSpreadY = 91;               ///< Steps that scatter unit i over the room.
constexpr Vec2 kSpriteOffset{6, 4};                               ///< Between the sprites of a unit, in pixels.
constexpr int kSpriteSide = 32;                                   ///< In pixels.
constexpr float kPanPerFrame = 4;                                 ///< In pixels.
/// The floor's texture holds these premultiplied bytes: 64, 128, 160 and 192.
constexpr Color kSpriteColor{64 / 192.0f, 128 / 192.0f, 160 / 192.0f, 192 / 255.0f};

Vec3 Pixels(float x, float y) { return Vec3(x, y, 0) / kPixelsPerUnit; }

/// Moves the camera right by one step every frame, whatever the frame's time, so that every run shows the same
/// pictures.
class Pan final : public Component {
    void OnUpdate() override { Entity().SetLocalPosition(Entity().LocalPosition() + Pixels(kPanPerFrame, 0)); }
};

void BuildCrowd() {
    Sprite& sprite =
        Sprite::Create(Texture::Create(Bitmap(kSpriteSide, kSpriteSide, kSpriteColor)), Vec2(kSpriteSide), {0, 0});
    for (int i = 0; i < kUnits; ++i) {
        Object& unit = Object::Create("Unit");
        unit.SetLocalPosition(Pixels(i * kUnitSpreadX % kRoomWidth, i * kUnitSpreadY % kRoomHeight));
        for (int k = 0; k < kSpritesPerUnit; ++k) {
            Object& part = Object::Create("Part", unit);
            part.SetLocalPosition(Pixels(k * kSpriteOffset.x, k * kSpriteOffset.y));
            part.AddComponent<SpriteRenderer>().sprite = sprite;
        }
    }
    // The first frame pans before it draws, and should show the room from its left edge.
    Object& camera = Object::Create("Camera");
    camera.SetLocalPosition(Pixels(kScreen.width / 2.0f - kPanPerFrame, kScreen.height / 2.0f));
    camera.AddComponent<Camera>().orthographicSize = kScreen.height / 2.0f / kPixelsPerUnit;
    camera.AddComponent<Pan>();
}

/// Milliseconds a frame, in a real window, frames as the game runs them.
double MeasureCrowd() {
    Window window({.title = "crowd", .size = kScreen, .vsync = false});
    EngineSettings settings;
    settings.screenWidth = kScreen.width;
    settings.screenHeight = kScreen.height;
    Engine engine(settings);
    time::SetTargetFrameRate(0);
    Renderer::Start(window);
    BuildCrowd();

    const auto start = std::chrono::steady_clock::now();
    for (int frame = 0; frame < kFrames && input::PumpEvents(window); ++frame) engine.Frame();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() / kFrames;
}

const Registration crowd{{"crowd", "ms", MeasureCrowd}};
/// The floor program in a window of the same display. Without one it would draw into memory, unlike the engine.
double MeasureCrowdFloor() {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        throw std::runtime_error("crowd_floor needs a display, as crowd does");
    }
    return RunForNumber("crowd_floor");
}

const Registration crowdFloor{{"crowd_floor", "ms", MeasureCrowdFloor}};

}  // namespace
}  // namespace rt::bench
