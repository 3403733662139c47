/*
 * Holds the input that one frame sees and advances it by replaying queued reports. `BeginFrame`
 * first clears what belonged to the last frame, then runs reports until one refuses. A refusal
 * means that showing it now would hide an earlier change, such as a press behind its release.
 * Touches lead: the left button is a touch with an id of its own, and mouse position and left
 * switch are derived from the list after each report.
 */
#include "engine/input/InputState.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace rt::input {
namespace {

constexpr int kMouseTouchId = -1;

bool HasEnded(const Touch& touch) { return touch.phase == TouchPhase::kEnded; }

}  // namespace

bool Switch::Set(bool down) {
    if (down == held) return true;
    // A second change has to wait: press and release fed together show in two successive frames.
    if (changed) return false;
    held = down;
    changed = true;
    return true;
}

State::State() {
#ifdef __ANDROID__
    touchDevice = true;
#endif
    Engine::Current().OnPhase(Phase::kInput, [this] { BeginFrame(); });
}

void State::BeginFrame() {
    // The erasing must come first, since `empty()` asks about what is left.
    lastTouchJustLeft_ = std::erase_if(touches, HasEnded) > 0 && touches.empty();
    for (Touch& touch : touches) touch.phase = TouchPhase::kStationary;
    for (Switch& button : buttons_) button.changed = false;
    for (Switch& key : keys_) key.changed = false;
    wheel = 0;
    typedText.clear();

    MirrorTouchesAsMouse();
    // A refused report stays at the front, which keeps the order. The mirroring after each one
    // matters to the next, which may read the mouse position or the left switch.
    while (!reports_.empty() && reports_.front()(*this)) {
        reports_.pop_front();
        MirrorTouchesAsMouse();
    }
}

void State::MirrorTouchesAsMouse() {
    if (!touches.empty()) mousePosition = touches.front().position;
    // Ended touches are still listed but count as lifted. With no touches `all_of` is true, so the
    // button is up.
    Of(MouseButton::kLeft).Set(!std::ranges::all_of(touches, HasEnded));
}

Touch* State::FindTouch(int id) {
    const auto found = std::ranges::find(touches, id, &Touch::id);
    return found == touches.end() ? nullptr : &*found;
}

bool State::BeginTouch(int id, Vec2 position) {
    // The ended touch leaves the list at the next frame, so the left button's release is seen
    // before a new press.
    if (std::ranges::any_of(touches, HasEnded)) return false;
    // On a touch device a release is known by a frame without touches, so two quick taps must have one between them.
    if (touchDevice && lastTouchJustLeft_) return false;
    // A second landing of a listed finger counts as a move, which keeps ids unique.
    if (FindTouch(id)) return MoveTouch(id, position);
    touches.push_back({.id = id, .position = position});
    return true;
}

bool State::MoveTouch(int id, Vec2 position) {
    Touch* touch = FindTouch(id);
    if (!touch || touch->position == position) return true;
    // A press and a release are each seen where they happened.
    if (touch->phase == TouchPhase::kBegan || HasEnded(*touch)) return false;
    touch->position = position;
    touch->phase = TouchPhase::kMoved;
    return true;
}

bool State::EndTouch(int id) {
    Touch* touch = FindTouch(id);
    if (!touch) return true;
    if (touch->phase == TouchPhase::kBegan) return false;
    touch->phase = TouchPhase::kEnded;
    return true;
}

bool State::MoveMouse(Vec2 position) {
    // While the left button is held this drags its touch; if that has to wait, the mouse position
    // waits too.
    if (!MoveTouch(kMouseTouchId, position)) return false;
    mousePosition = position;
    return true;
}

bool State::SetButton(MouseButton button, bool down) {
    if (button != MouseButton::kLeft) return Of(button).Set(down);
    return down ? BeginTouch(kMouseTouchId, mousePosition) : EndTouch(kMouseTouchId);
}

bool State::ReleaseAll() {
    const auto justPressed = [](const Switch& it) { return it.held && it.changed; };
    if (std::ranges::any_of(buttons_, justPressed) || std::ranges::any_of(keys_, justPressed)) return false;
    if (std::ranges::count(touches, TouchPhase::kBegan, &Touch::phase) > 0) return false;

    for (Touch& touch : touches) {
        // A touch that the player had already ended in this frame is not marked as cancelled.
        touch.cancelled |= !HasEnded(touch);
        touch.phase = TouchPhase::kEnded;
    }
    // The results can be ignored: `Set(false)` refuses only a switch pressed in this frame, and
    // those were ruled out above.
    for (Switch& button : buttons_) button.Set(false);
    for (Switch& key : keys_) key.Set(false);
    return true;
}

}  // namespace rt::input
