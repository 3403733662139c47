/*
 * Drains SDL's event queue once per call and translates what the game cares about into calls to
 * the feed. Window coordinates become screen positions on the way, and events without a
 * counterpart are dropped. Nothing changes the visible input here: the feed queues it for the next
 * input phase, so the order of the calls is the order in which the game sees things. `PumpEvents`
 * also brings SDL's text input in line with `IsTyping`.
 */
#include "engine/input/EventPump.h"

#include <SDL.h>

#include <optional>

#include "engine/input/Feed.h"
#include "engine/os/Window.h"

namespace rt::input {
namespace {

std::optional<MouseButton> ButtonOf(Uint8 button) {
    if (button == SDL_BUTTON_LEFT) return MouseButton::kLeft;
    if (button == SDL_BUTTON_RIGHT) return MouseButton::kRight;
    if (button == SDL_BUTTON_MIDDLE) return MouseButton::kMiddle;
    return std::nullopt;
}

std::optional<Key> KeyOf(SDL_Keycode code) {
    if (code == SDLK_SPACE) return Key::kSpace;
    if (code == SDLK_BACKSPACE) return Key::kBackspace;
    // Both enter keys share one `Key`, so releasing either of them releases it.
    if (code == SDLK_RETURN || code == SDLK_KP_ENTER) return Key::kEnter;
    if (code == SDLK_ESCAPE) return Key::kEscape;
    if (code == SDLK_a) return Key::kA;
    return std::nullopt;
}

// SDL also reports fingers as the mouse, and the mouse as a finger. The feed does that itself, so those are dropped.

void FeedMotion(const SDL_MouseMotionEvent& event, const Window& window) {
    if (event.which != SDL_TOUCH_MOUSEID) feed::MouseMove(window.ToScreen(Vec2(event.x, event.y)));
}

void FeedButton(const SDL_MouseButtonEvent& event, const Window& window) {
    const auto button = ButtonOf(event.button);
    if (!button || event.which == SDL_TOUCH_MOUSEID) return;
    // A button report carries no position; the press lands wherever the mouse was last. The move
    // therefore has to be fed first.
    feed::MouseMove(window.ToScreen(Vec2(event.x, event.y)));
    event.type == SDL_MOUSEBUTTONDOWN ? feed::MouseDown(*button) : feed::MouseUp(*button);
}

void FeedFinger(const SDL_TouchFingerEvent& event, const Window& window) {
    const SDL_TouchDeviceType device = SDL_GetTouchDeviceType(event.touchId);
    const bool isTouchpad =
        device == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE || device == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE;
    // A touchpad's fingers are not on the screen, so their positions would mean nothing there.
    if (isTouchpad || event.touchId == SDL_MOUSE_TOUCHID) return;

    // SDL's finger ids have 64 bits. The mask keeps the low 31, so the id is never negative and
    // cannot meet the negative one that the input state uses for the mouse.
    const int id = static_cast<int>(event.fingerId & SDL_MAX_SINT32);
    const PixelSize size = window.Size();
    // SDL gives finger positions as fractions of the window: 0.5 in a window 800 wide is 400.
    const Vec2 position = window.ToScreen(Vec2(event.x, event.y) * Vec2(size.width, size.height));
    // A lifted finger is moved to its last position first, since `FingerUp` takes none.
    event.type == SDL_FINGERDOWN ? feed::FingerDown(id, position) : feed::FingerMove(id, position);
    if (event.type == SDL_FINGERUP) feed::FingerUp(id);
}

void FeedKey(const SDL_KeyboardEvent& event) {
    const auto key = KeyOf(event.keysym.sym);
    if (!key) return;
    if (event.type == SDL_KEYUP) return feed::KeyUp(*key);
    // SDL repeats this event while a key is held. The repeats leave the key's state as it is, but
    // each one types another backspace or enter below.
    feed::KeyDown(*key);
    // SDL's text events do not include these two keys, so their characters are added by hand.
    if (key == Key::kBackspace) feed::Type("\b");
    if (key == Key::kEnter) feed::Type("\n");
}

void Feed(const SDL_Event& event, const Window& window) {
    switch (event.type) {
        case SDL_MOUSEMOTION: return FeedMotion(event.motion, window);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return FeedButton(event.button, window);
        case SDL_MOUSEWHEEL: return feed::Wheel(event.wheel.preciseY);
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return FeedFinger(event.tfinger, window);
        case SDL_KEYDOWN:
        case SDL_KEYUP: return FeedKey(event.key);
        case SDL_TEXTINPUT: return feed::Type(event.text.text);
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) feed::LoseFocus();
    }
}

}  // namespace

bool PumpEvents(const Window& window) {
    // SDL is called only when the two disagree, not in every frame.
    if (IsTyping() != (SDL_IsTextInputActive() == SDL_TRUE)) IsTyping() ? SDL_StartTextInput() : SDL_StopTextInput();

    bool goOn = true;
    for (SDL_Event event; SDL_PollEvent(&event);) {
        // The loop goes on after a quit request, so the events behind it are still fed.
        if (event.type == SDL_QUIT) goOn = false;
        Feed(event, window);
    }
    return goOn;
}

}  // namespace rt::input
