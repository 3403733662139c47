#pragma once

#include <string_view>

#include "app/Boot.h"
#include "engine/scene/Object.h"
#include "support/EngineTest.h"

namespace rt {

/// The shipped game without a window, played through the input feed.
class PlayTest : public EngineTest {
protected:
    /// Opens the game, with the log on unless told otherwise.
    void Boot(const StartUpOverrides& overrides = {.debug = true});
    /// The same, and waits for the intro to end.
    void BootToTitle(const StartUpOverrides& overrides = {.debug = true});

    /// The first object of that name, active or not. Throws when there is none.
    static Object& Named(std::string_view name);
    static bool IsShown(std::string_view name) { return Named(name).IsActiveInHierarchy(); }

    /// Pixels from the bottom left.
    void TapAt(Vec2 point);
    /// Taps the middle of a screen element, and so whatever lies in front of it there.
    void Tap(std::string_view name);
};

}  // namespace rt
