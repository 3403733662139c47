/*
 * Pushes raw SDL events through the pump and checks the input state that the next frame shows.
 */
#include <SDL.h>

#include "engine/input/EventPump.h"
#include "engine/input/Input.h"
#include "engine/os/Window.h"
#include "support/EngineTest.h"

namespace rt {
namespace {

using EventPumpTest = EngineTest;

void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1); }

TEST_F(EventPumpTest, AFingerOnALetterboxedWindowIsOneTouchInScreenPixels) {
    const Window window({.size = {667, 575}, .offscreen = true});  // Half size, with bars of 100 above and below.
    Push({.tfinger = {.type = SDL_FINGERDOWN, .touchId = 1, .fingerId = 4, .x = 0.5f, .y = 150.0f / 575}});
    // SDL gives this id to mouse events it makes from touches; counted too, the finger would be
    // two touches.
    Push({.button = {.type = SDL_MOUSEBUTTONDOWN, .which = SDL_TOUCH_MOUSEID, .button = SDL_BUTTON_LEFT}});
    EXPECT_TRUE(input::PumpEvents(window));
    RunFrames();
    ASSERT_EQ(input::TouchCount(), 1);
    // The finger is 150 - 100 = 50 below the picture's top, or 100 at full size, and 750 - 100 =
    // 650 counts from the bottom.
    EXPECT_TRUE(Near(input::GetTouch(0).position, {667, 650}, 1));

    Push({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
    Push({.type = SDL_QUIT});
    EXPECT_FALSE(input::PumpEvents(window));
    RunFrames();
    EXPECT_TRUE(input::WasReleased(MouseButton::kLeft));
}

}  // namespace
}  // namespace rt
