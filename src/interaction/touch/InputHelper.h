#pragma once

#include "engine/core/Math.h"

namespace rt {

/// What the single pointer did in this frame.
enum class InputEvent { kNone = 0, kDown = 1, kStay = 2, kUp = 3 };

/// Reads the single pointer for everything that follows the finger itself: panning, the map's turning, the drawer,
/// dragging. Screen points are pixels from the bottom left.
class InputHelper {
public:
    /// `kNone` unless exactly one finger is down and it is not over a screen element. The button is not looked at.
    static InputEvent GetEvent(int button = 0);
    /// That finger's point, with z 0; otherwise the mouse position.
    static Vec3 GetScreenPoint();
    /// The same through the main camera; the origin, with an error in the log, when there is none.
    static Vec3 GetWorldPoint();

private:
    static bool IsSingleTouchOffUi();
};

}  // namespace rt
