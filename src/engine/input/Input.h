#pragma once

#include <span>
#include <string>

#include "engine/core/Math.h"

// What the player does in this frame. Positions are logical pixels from the bottom left of the screen.
//
// The left mouse button is also a touch, and the fingers are also the mouse: the oldest gives its position, and the
// left button is held from the first finger's landing to the last one's lifting.
namespace rt {

enum class TouchPhase { kBegan, kMoved, kStationary, kEnded };

struct Touch {
    int id = 0;
    Vec2 position{0};
    TouchPhase phase = TouchPhase::kBegan;
    bool cancelled = false;  ///< It ended because the window lost the focus, not because the player let go.
};

enum class MouseButton { kLeft, kRight, kMiddle, kCount };
enum class Key { kSpace, kBackspace, kEnter, kEscape, kA, kCount };

namespace input {

/// Oldest first. A touch is still listed in the frame in which it ends.
std::span<const Touch> Touches();
inline int TouchCount() { return static_cast<int>(Touches().size()); }
/// Throws when there is no such touch.
Touch GetTouch(int index);

/// Stays where the last finger was lifted.
Vec2 MousePosition();
/// Notches turned in this frame; positive is away from the player.
float Wheel();

bool WasPressed(MouseButton button);
bool IsHeld(MouseButton button);
bool WasReleased(MouseButton button);

bool WasPressed(Key key);
bool IsHeld(Key key);
bool WasReleased(Key key);

/// What was typed in this frame, as UTF-8, with '\b' for each backspace and '\n' for each enter.
const std::string& TypedText();
/// While on, the system offers its on-screen keyboard or input method.
void SetTyping(bool typing);
bool IsTyping();

/// Whether the game runs on a phone or tablet.
bool IsTouchDevice();

}  // namespace input
}  // namespace rt
