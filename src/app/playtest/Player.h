#pragma once

#include <functional>
#include <istream>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace rt {

class Engine;
class Unit;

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
    void Tap(const Words& words);
    void Wait(const Words& words);
    void Dump(const Words& words);
    void Shot(const Words& words);

    /// A press and release at a point, in pixels from the bottom left.
    void TapAt(Vec2 screenPoint);
    /// A finger that sweeps across the top of the map, which turns it by one place.
    void TurnTheMap();
    /// Drags empty parts of the room until the unit stands near the middle of the screen, or the room can go no
    /// further.
    void PanTo(const Unit& unit);
    /// A finger that lands on `from`, moves by `by` and comes to rest before it is lifted, so that nothing glides.
    void Swipe(Vec2 from, Vec2 by);

    // Carrying things about a room, with the finger alone.
    void Drag(const Words& words);
    void Monkey(const Words& words);
    void ExpectRoom() const;
    /// The first switched-on unit of that template in the room.
    Ref<Unit> UnitOf(const std::string& word) const;
    /// Pans the room until a touch would pick the unit.
    void BringIntoView(Unit& unit);
    /// Drags an empty part of the room sideways by that many pixels.
    void PanBy(float pixels);
    /// Picks the unit up, carries it until its foot is at `foot` (in the world, asked again in every frame of the
    /// unit that the finger holds, which the pick-up may have put in the unit's place), scrolling the room when that
    /// lies beyond a side of the screen, lets go and waits until it has landed.
    void Carry(Unit& picked, const std::function<Vec3(Unit&)>& foot);
    static Vec2 HoldPointOf(const Unit& unit);
    void FingerDownAt(Vec2 screenPoint);
    /// Moves the finger there, a finger's step in each frame.
    void FingerTo(Vec2 screenPoint);
    void FingerUp();

    Engine& engine_;
    std::ostream& out_;
    std::map<std::string, Command> commands_;
    std::vector<std::string> uncaught_;
    bool fingerDown_ = false;
    Vec2 finger_{0};  ///< Where the finger of a gesture is, in pixels from the bottom left.
};

}  // namespace rt
