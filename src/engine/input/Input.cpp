/*
 * Answers the game's questions about input from the one shared `State`, which changes its touches,
 * buttons and keys only at the start of a frame.
 */
#include "engine/input/Input.h"

#include "engine/core/Engine.h"
#include "engine/input/InputState.h"

namespace rt::input {
namespace {

State& Now() { return Service<State>(); }

// A switch changes at most once per frame, so its present position tells which way it went.
bool WentDown(const Switch& it) { return it.changed && it.held; }
bool WentUp(const Switch& it) { return it.changed && !it.held; }

}  // namespace

// A view of the live list; do not keep it into the next frame.
std::span<const Touch> Touches() { return Now().touches; }
Touch GetTouch(int index) { return Now().touches.at(index); }

Vec2 MousePosition() { return Now().mousePosition; }
float Wheel() { return Now().wheel; }

bool WasPressed(MouseButton button) { return WentDown(Now().Of(button)); }
bool IsHeld(MouseButton button) { return Now().Of(button).held; }
bool WasReleased(MouseButton button) { return WentUp(Now().Of(button)); }

bool WasPressed(Key key) { return WentDown(Now().Of(key)); }
bool IsHeld(Key key) { return Now().Of(key).held; }
bool WasReleased(Key key) { return WentUp(Now().Of(key)); }

const std::string& TypedText() { return Now().typedText; }
// `PumpEvents` passes this on to SDL at its next call.
void SetTyping(bool typing) { Now().typing = typing; }
bool IsTyping() { return Now().typing; }

bool IsTouchDevice() { return Now().touchDevice; }

}  // namespace rt::input
