#include "engine/os/Window.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string_view>

#include "engine/core/Engine.h"

namespace rt {
namespace {

constexpr int kScreenHeight = 750;
constexpr int kNarrowestScreen = 1334;  // 16:9
constexpr int kWidestScreen = 1750;     // 21:9

/// `value` × `numerator` ÷ `denominator`, rounded.
int Scale(int value, int numerator, int denominator) {
    return static_cast<int>(std::lround(static_cast<double>(value) * numerator / std::max(denominator, 1)));
}

PixelSize EngineScreen() { return {screen::Width(), screen::Height()}; }

/// Without a display SDL falls back on a driver that shows nothing, and the game would run unseen.
bool FellBackOnUnseenDriver() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    const char* wanted = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    return (driver == "offscreen" || driver == "dummy") && !(wanted && driver == wanted);
}

std::runtime_error NoWindow(const std::string& reason) { return std::runtime_error("cannot open a window: " + reason); }

}  // namespace

PixelSize LogicalScreenFor(PixelSize window) {
    const int width = Scale(kScreenHeight, window.width, window.height);
    return {std::clamp(width, kNarrowestScreen, kWidestScreen), kScreenHeight};
}

PixelRect Letterbox(PixelSize screen, PixelSize window) {
    int width = std::min(window.width, Scale(window.height, screen.width, screen.height));
    int height = std::min(window.height, Scale(window.width, screen.height, screen.width));
    // A bar of one pixel would only look like a flaw.
    if (width == window.width - 1) width = window.width;
    if (height == window.height - 1) height = window.height;
    return {(window.width - width) / 2, (window.height - height) / 2, width, height};
}

Window::Window(const WindowSettings& settings) {
    if (settings.offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Nobody reads the quit event that SDL would turn Ctrl-C into.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw NoWindow(SDL_GetError());
    try {
        Open(settings);
    } catch (...) {
        Close();
        throw;
    }
}

Window::~Window() { Close(); }

void Window::Open(const WindowSettings& settings) {
    if (FellBackOnUnseenDriver()) throw NoWindow("there is no display");
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);  // GLX refuses the default of 1.
    for (const SDL_GLattr bits : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
        SDL_GL_SetAttribute(bits, 8);
    }
    window_ =
        SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, settings.size.width,
                         settings.size.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) throw NoWindow(SDL_GetError());
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) throw NoWindow(std::string("no OpenGL ES 2: ") + SDL_GetError());
    SDL_GL_SetSwapInterval(settings.vsync ? 1 : 0);
}

void Window::Close() {
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

PixelSize Window::Size() const {
    PixelSize size;
    SDL_GetWindowSize(window_, &size.width, &size.height);
    return size;
}

PixelRect Window::Viewport() const {
    PixelSize pixels;
    SDL_GL_GetDrawableSize(window_, &pixels.width, &pixels.height);
    return Letterbox(EngineScreen(), pixels);
}

Vec2 Window::ToScreen(Vec2 windowPoint) const {
    const PixelSize size = Size(), screen = EngineScreen();
    const PixelRect box = Letterbox(screen, size);
    const Vec2 inBox = Vec2(windowPoint.x, static_cast<float>(size.height) - windowPoint.y) - Vec2(box.x, box.y);
    return inBox * Vec2(screen.width, screen.height) / Vec2(std::max(box.width, 1), std::max(box.height, 1));
}

void Window::Present() { SDL_GL_SwapWindow(window_); }

}  // namespace rt

#ifdef __SANITIZE_ADDRESS__
// Closing a window unloads the graphics driver, and whatever its globals pointed to would then count as leaked.
extern "C" int dlclose(void*) { return 0; }

// The system's message bus library, which the window library opens on an X display, keeps a buffer for the life of
// the process and never frees it.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
#endif
