#pragma once

#include <string>

#include "engine/core/Math.h"

struct SDL_Window;

namespace rt {

struct PixelSize {
    int width = 0, height = 0;

    bool operator==(const PixelSize&) const = default;
};

/// Whole pixels, from the bottom left.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;

    bool operator==(const PixelRect&) const = default;
};

/// The screen that the game should see in a window of that size: 750 high, and as near to the window's shape as
/// 16:9 to 21:9 allows.
PixelSize LogicalScreenFor(PixelSize window);
/// The largest rectangle of the screen's shape that fits in the middle of the window.
PixelRect Letterbox(PixelSize screen, PixelSize window);

struct WindowSettings {
    std::string title = "Roundtown";
    PixelSize size{1334, 750};
    bool offscreen = false;  ///< Draw into memory, with no display.
    bool vsync = true;
};

/// A window with an OpenGL ES 2 context. It is opened before the engine, whose screen size depends on it.
class Window {
public:
    /// Throws, saying why, when no window can be opened.
    explicit Window(const WindowSettings& settings = {});
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    /// In the units of mouse events, which on a dense display are larger than pixels.
    PixelSize Size() const;
    /// The pixels that show the running engine's screen.
    PixelRect Viewport() const;
    /// From a mouse event's point (from the window's top left) to the running engine's screen (from the bottom
    /// left). A point on the bars lies outside the screen.
    Vec2 ToScreen(Vec2 windowPoint) const;

    /// Shows what has been drawn.
    void Present();

private:
    void Open(const WindowSettings& settings);
    void Close();

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
};

}  // namespace rt
