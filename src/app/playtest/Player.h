#pragma once

#include <functional>
#include <istream>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace rt {

class Engine;

/// Plays the running game from a script, one command a line, through touches alone.
class Player {
public:
    /// A command that cannot be done; the message says why.
    struct Refusal {
        std::string why;
    };

    Player(Engine& engine, std::ostream& out);

    /// Runs every line; false, after naming the line on `errors`, at the first that fails.
    bool Run(std::istream& script, std::ostream& errors);

private:
    using Words = std::vector<std::string>;
    using Command = std::function<void(const Words&)>;

    void Execute(const std::string& line);
    void Frames(int count);
    /// Runs frames until `done`, refusing with `why` after `seconds` of game time.
    void WaitFor(const std::function<bool()>& done, float seconds, const std::string& why);

    /// Screen pixels from the top left, as the script gives them, to the engine's from the bottom left.
    static Vec2 FromTopLeft(float x, float y);
    static Vec2 ToTopLeft(Vec2 screenPoint);

    void Start(const Words& words);
    void Rooms(const Words& words);
    void Enter(const Words& words);
    void Leave(const Words& words);
    void Down(const Words& words);
    void Move(const Words& words);
    void Up(const Words& words);
    void Wait(const Words& words);
    void Dump(const Words& words);
    void Shot(const Words& words);

    /// A press and release at a point, in pixels from the bottom left.
    void TapAt(Vec2 screenPoint);
    /// A finger that sweeps across the top of the map, which turns it by one place.
    void TurnTheMap();

    Engine& engine_;
    std::ostream& out_;
    std::map<std::string, Command> commands_;
    std::vector<std::string> uncaught_;
    bool fingerDown_ = false;
};

}  // namespace rt
