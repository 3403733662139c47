#pragma once

#include <string>

#include "engine/input/Input.h"

// Where input comes from: the window's events, a test or the playtest program. What is fed shows from the next frame
// on, in order; a press and its release never show in the same frame.
namespace rt::input::feed {

/// Fingers have any id from 0 up.
void FingerDown(int id, Vec2 position);
void FingerMove(int id, Vec2 position);
/// Lifts the finger where it is.
void FingerUp(int id);

void MouseMove(Vec2 position);
void MouseDown(MouseButton button = MouseButton::kLeft);
void MouseUp(MouseButton button = MouseButton::kLeft);
void Wheel(float notches);

void KeyDown(Key key);
void KeyUp(Key key);
/// See `input::TypedText`.
void Type(std::string text);

/// Releases every finger, button and key.
void LoseFocus();

void SetTouchDevice(bool touchDevice);

}  // namespace rt::input::feed
