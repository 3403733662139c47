#pragma once

#include <memory>

#include "engine/render/Bitmap.h"

namespace rt {

class Window;

/// Draws the scene and the overlay. Until one is started, nothing in the engine touches the graphics card.
class Renderer {
public:
    enum class Pace {
        kEveryFrame,
        kOnRequest,  ///< Only for a `Screenshot`, so that frames that nobody looks at cost nothing.
    };

    /// Starts the running engine's renderer. The window must outlive the engine.
    static Renderer& Start(Window& window, Pace pace = Pace::kEveryFrame);
    /// Throws when none has been started.
    static Renderer& Current();

    explicit Renderer(Window& window);
    ~Renderer();

    /// Draws the scene as it is now and reads back the game's screen, without the bars around it.
    Bitmap Screenshot();

    /// Of the last picture drawn.
    int DrawCalls() const;
    int Triangles() const;

private:
    struct Parts;

    void Draw();

    Window& window_;
    std::unique_ptr<Parts> parts_;
};

}  // namespace rt
