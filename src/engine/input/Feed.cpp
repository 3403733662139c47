/*
 * Wraps each piece of input in a report and queues it in the shared `State`, which runs the
 * reports in order at the start of a frame. A report returns false when it cannot show in the
 * current frame yet; it and all behind it then wait for the next.
 */
#include "engine/input/Feed.h"

#include "engine/core/Engine.h"
#include "engine/input/InputState.h"

namespace rt::input::feed {
namespace {

void Queue(State::Report report) { Service<State>().Queue(std::move(report)); }

}  // namespace

void FingerDown(int id, Vec2 position) {
    // Captures are by value, because the report runs long after this call has returned.
    Queue([=](State& state) { return state.BeginTouch(id, position); });
}

void FingerMove(int id, Vec2 position) {
    Queue([=](State& state) { return state.MoveTouch(id, position); });
}

void FingerUp(int id) {
    Queue([=](State& state) { return state.EndTouch(id); });
}

void MouseMove(Vec2 position) {
    Queue([=](State& state) { return state.MoveMouse(position); });
}

void MouseDown(MouseButton button) {
    Queue([=](State& state) { return state.SetButton(button, true); });
}

void MouseUp(MouseButton button) {
    Queue([=](State& state) { return state.SetButton(button, false); });
}

void Wheel(float notches) {
    Queue([=](State& state) {
        // Never refuses, so several turns within one frame add up.
        state.wheel += notches;
        return true;
    });
}

void KeyDown(Key key) {
    Queue([=](State& state) { return state.Of(key).Set(true); });
}

void KeyUp(Key key) {
    Queue([=](State& state) { return state.Of(key).Set(false); });
}

void Type(std::string text) {
    Queue([text = std::move(text)](State& state) {
        state.typedText += text;
        return true;
    });
}

void LoseFocus() { Queue(&State::ReleaseAll); }

// Not queued: this applies at once, even to reports that are already waiting.
void SetTouchDevice(bool touchDevice) { Service<State>().touchDevice = touchDevice; }

}  // namespace rt::input::feed
