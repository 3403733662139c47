#pragma once

#include <array>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/input/Input.h"

namespace rt::input {

/// A key or a mouse button.
struct Switch {
    bool held = false;
    bool changed = false;  ///< In this frame.

    /// False when it has already changed in this frame.
    bool Set(bool down);
};

/// The service behind the queries and the feed. Its operations answer false, and change nothing, when what they
/// report has to wait for the next frame.
class State {
public:
    using Report = std::function<bool(State&)>;

    State();

    void Queue(Report report) { reports_.push_back(std::move(report)); }

    bool BeginTouch(int id, Vec2 position);
    bool MoveTouch(int id, Vec2 position);
    bool EndTouch(int id);
    bool MoveMouse(Vec2 position);
    bool SetButton(MouseButton button, bool down);
    bool ReleaseAll();

    Switch& Of(MouseButton button) { return buttons_.at(static_cast<std::size_t>(button)); }
    Switch& Of(Key key) { return keys_.at(static_cast<std::size_t>(key)); }

    std::vector<Touch> touches;
    Vec2 mousePosition{0};
    float wheel = 0;
    std::string typedText;
    bool typing = false;
    bool touchDevice = false;

private:
    void BeginFrame();
    Touch* FindTouch(int id);
    void MirrorTouchesAsMouse();

    std::deque<Report> reports_;
    std::array<Switch, static_cast<std::size_t>(MouseButton::kCount)> buttons_;
    std::array<Switch, static_cast<std::size_t>(Key::kCount)> keys_;
    bool lastTouchJustLeft_ = false;
};

}  // namespace rt::input
