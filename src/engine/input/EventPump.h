#pragma once

namespace rt {

class Window;

namespace input {

/// Feeds the window's pending events to the input; call it before each frame. False when the player asks to quit.
[[nodiscard]] bool PumpEvents(const Window& window);

}  // namespace input
}  // namespace rt
