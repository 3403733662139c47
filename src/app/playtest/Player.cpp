/*
 * Plays the game from a text script, feeding it finger input and stepping it frame by frame. Run
 * reads one line at a time, and Execute looks its first word up in commands_ and hands all the
 * words to the bound method. Input only has an effect once frames run, so a command feeds the
 * finger first and calls Frames or WaitFor after. A command that cannot be carried out throws a
 * Refusal, whereas a failure inside the game collects in uncaught_; either ends the script. The
 * usual order is start, enter, gestures, leave: enter needs the map on show, and leave needs a
 * room.
 */
#include "app/playtest/Player.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/assets/TextAsset.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/input/Feed.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/RectTransform.h"
#include "framework/assets/BundleHelper.h"
#include "framework/assets/NamedReferences.h"
#include "framework/mainmap/MainSceneManager.h"
#include "framework/mainmap/WorldRotationComponent.h"
#include "framework/rooms/AddPlayerViewComponent.h"
#include "framework/rooms/JumpSceneComponent.h"
#include "framework/rooms/SceneManager.h"
#include "framework/rooms/WolrdMoveComponent.h"
#include "framework/ui/QuitRoomComponent.h"
#include "framework/ui/UIRoomFactory.h"
#include "framework/units/GameObjectRoot.h"
#include "framework/units/UnitManager.h"
#include "interaction/touch/TouchEvent.h"

namespace rt {
namespace {

// Turns every duration below and in scripts into a count of frames, so limits depend on frames run
// and not on the wall clock.
constexpr int kFramesPerSecond = 60;
constexpr float kLongestStart = 120;  ///< Seconds of game time that the intro, start-up and the map may take.
constexpr float kLongestVisit = 30;   ///< For entering or leaving a room.
constexpr int kMapPlaces = 8;         ///< Turning the map this often brings every house round.
constexpr float kMapSettles = 1.5f;   ///< Seconds for the map to snap into its place and load what came into view.
constexpr int kMostSwipes = 12;       ///< Enough to cross the widest room.
constexpr float kSwipeStep = 40;      ///< Pixels a frame: a steady finger, not a flick.
constexpr int kTouchSamples = 7;      ///< Points across and up a unit's touch area, where a tap may land on it.

// Index 0 is the command itself, so a first argument has index 1. Infinity and NaN are refused
// too, as either would spoil the coordinates and frame counts computed from it.
float Number(const std::vector<std::string>& words, std::size_t index) {
    if (index >= words.size()) throw Player::Refusal{"expected a number after " + words.back()};
    const std::optional<float> number = ParseFloat(words[index]);
    if (!number || !std::isfinite(*number)) throw Player::Refusal{"not a number: " + words[index]};
    return static_cast<float>(*number);
}

// The count includes the command's own word: "down X Y" makes three.
void ExpectWords(const std::vector<std::string>& words, std::size_t count, const char* usage) {
    if (words.size() != count) throw Player::Refusal{std::string("usage: ") + usage};
}

// Finds the first object of that name that is active; null means that it is absent or switched
// off, which callers read as "not shown yet".
Ref<Object> FindShown(std::string_view name) {
    for (const Ref<Object>& object : Scene::Current().Root().Subtree(Inactive::kSkip)) {
        if (object->Name() == name) return object;
    }
    return nullptr;
}

// Three bare numbers in braces make a JSON array, not an object.
nlohmann::ordered_json Triple(Vec3 v) { return {v.x, v.y, v.z}; }

// The edges themselves count as off the screen.
bool IsOnScreen(Vec2 point) {
    return point.x > 0 && point.y > 0 && point.x < float(screen::Width()) && point.y < float(screen::Height());
}

/// Where to touch the house that opens `room`, when one is on the screen.
std::optional<Vec2> HouseOf(const std::string& room) {
    const Ref<Camera> camera = Camera::Main();
    // Before the game has made its camera and units there is simply no house to find, which Enter
    // reports as a refusal.
    if (!camera || !UnitManager::Inst) return std::nullopt;
    for (const Ref<Unit>& unit : UnitManager::Inst->GetAll()) {
        const Ref<JumpSceneComponent> house = unit ? unit->GetComponent<JumpSceneComponent>() : nullptr;
        if (!house || house->scene != room || !unit->Entity().IsActiveInHierarchy()) continue;
        const Ref<Collider2D> touch = unit->Entity().GetComponentInChildren<Collider2D>();
        if (!touch) continue;
        const Vec2 point = camera->WorldToScreen(Vec3(touch->WorldBounds().Center(), 0));
        // A house whose middle is off the screen does not end the search, because another unit may
        // open the same room.
        if (IsOnScreen(point)) return point;
    }
    return std::nullopt;
}

/// The first active unit of a template, in the order in which units were made.
Ref<Unit> FirstActive(std::int64_t assetId) {
    if (!UnitManager::Inst) return nullptr;
    for (const Ref<Unit>& unit : UnitManager::Inst->GetAll()) {
        if (unit && unit->assetId == assetId && unit->Entity().IsActiveInHierarchy()) return unit;
    }
    return nullptr;
}

/// Whether a finger put down there would reach the world, and what it would press.
bool IsFreeOfScreenElements(Vec2 screenPoint) { return IsOnScreen(screenPoint) && !ui::ObjectAt(screenPoint); }

// Asks TouchEvent for the colliders under the point and for the one that wins among them. The
// winner may sit on a child of the unit, hence the search up through its parents. Null means that
// a press there would pick no unit.
Ref<Unit> PressedAt(const Camera& camera, Vec2 screenPoint) {
    std::vector<Ref<Collider2D>> candidates = TouchEvent::CreateCheckList(camera.ScreenToWorld(screenPoint), nullptr);
    const Ref<Collider2D> winner = TouchEvent::GetCheck(candidates);
    return winner ? winner->Entity().GetComponentInParent<Unit>() : nullptr;
}

/// A point of the screen where a press picks the unit, nearest the middle of its touch area first.
std::optional<Vec2> TouchPointOf(const Unit& unit) {
    const Ref<Camera> camera = Camera::Main();
    const Ref<NamedReferences> parts = unit.GetComponent<NamedReferences>();
    if (!camera || !parts || !parts->ContainsKey("drag")) return std::nullopt;
    const Ref<Object> drag = parts->Get<Object>("drag");
    const Ref<Collider2D> area = drag ? drag->GetComponent<Collider2D>() : nullptr;
    if (!area) return std::nullopt;
    const Bounds bounds = area->WorldBounds();
    std::vector<Vec2> samples;
    for (int i = 0; i < kTouchSamples; ++i) {
        for (int j = 0; j < kTouchSamples; ++j) {
            // Samples lie in the middles of a 7 by 7 grid, so none falls on the border: the shares
            // run from 0.5/7, about 0.07, to 6.5/7, about 0.93, and the fourth is exactly 0.5, the
            // middle.
            const Vec2 share((i + 0.5f) / kTouchSamples, (j + 0.5f) / kTouchSamples);
            samples.push_back(bounds.min + share * bounds.Size());
        }
    }
    std::ranges::sort(samples, {}, [&](Vec2 point) { return glm::distance(point, bounds.Center()); });
    for (const Vec2 point : samples) {
        const Vec2 screenPoint = camera->WorldToScreen(Vec3(point, 0));
        // The samples fill the bounding box, so one near a corner can miss the collider's real
        // shape. One that hits it may still be covered by a screen element or lose to another unit
        // in front, which the last two tests rule out.
        if (area->OverlapPoint(point) && IsFreeOfScreenElements(screenPoint) &&
            PressedAt(*camera, screenPoint) == Ref(unit)) {
            return screenPoint;
        }
    }
    return std::nullopt;
}

/// A room is being played, with its panel up.
/// The map is shown, turns and takes the finger: every section is built and the loading view is gone.
bool IsOnTheMap() {
    // The wheel alone is not enough: a tap sent while the loading view is up or touch is disabled
    // would be lost, so Start waits for all of these together.
    Object& wheel = GameObjectRoot::RootMainScene();
    return wheel.IsActiveInHierarchy() && wheel.GetComponent<WorldRotationComponent>() && MainSceneManager::Inst &&
           MainSceneManager::Inst->unitSun && !FindShown("LoadGame") && TouchEvent::Inst &&
           TouchEvent::Inst->IsEnabled();
}

bool IsInRoom() { return SceneManager::Inst && SceneManager::Inst->isVisiting && WolrdMoveComponent::Inst; }

/// Where a unit is, as the dump names it.
std::string WhereIs(const Object& object) {
    if (object.IsWithin(GameObjectRoot::RootScene())) return "room";
    // The drawer exists only at times and may have no content yet, so both are checked before the
    // unit's ancestors are compared with it.
    if (const Ref<AddPlayerViewComponent> drawer = AddPlayerViewComponent::Inst;
        drawer && drawer->trContent && object.IsWithin(*drawer->trContent)) {
        return "drawer";
    }
    if (object.IsWithin(GameObjectRoot::RootMainScene())) return "map";
    return "other";
}

}  // namespace

Player::Player(Engine& engine, std::ostream& out) : engine_(engine), out_(out) {
    // Wraps a method as a callable that keeps this, as the failure handler below does too. The
    // Player must therefore stay at its address for as long as the engine may call that handler.
    const auto bind = [this](void (Player::*method)(const Words&)) {
        return [this, method](const Words& words) { (this->*method)(words); };
    };
    commands_ = {
        {"start", bind(&Player::Start)},   {"down", bind(&Player::Down)},   {"move", bind(&Player::Move)},
        {"up", bind(&Player::Up)},         {"wait", bind(&Player::Wait)},   {"dump", bind(&Player::Dump)},
        {"shot", bind(&Player::Shot)},     {"rooms", bind(&Player::Rooms)}, {"enter", bind(&Player::Enter)},
        {"leave", bind(&Player::Leave)},   {"tap", bind(&Player::Tap)},     {"drag", bind(&Player::Drag)},
        {"monkey", bind(&Player::Monkey)},
    };
    // The failure is only noted here. Frames and WaitFor stop when they see it, and Run reports
    // the first one.
    engine_.OnUncaught([this](const std::exception_ptr& failure) { uncaught_.push_back(log::Describe(failure)); });
}

bool Player::Run(std::istream& script, std::ostream& errors) {
    std::string line;
    // Blank and comment lines are counted too, so the number reported matches the script as an
    // editor shows it.
    for (int number = 1; std::getline(script, line); ++number) {
        try {
            Execute(line);
            // Checked after every command, since one that was cut short by a failure in the game
            // may return normally.
            if (!uncaught_.empty()) throw Refusal{"the game failed: " + uncaught_.front()};
        } catch (const Refusal& refusal) {
            errors << "playtest: line " << number << ": " << Trim(line) << ": " << refusal.why << '\n';
            return false;
        } catch (...) {
            errors << "playtest: line " << number << ": " << Trim(line) << ": "
                   << log::Describe(std::current_exception()) << '\n';
            return false;
        }
    }
    return true;
}

void Player::Execute(const std::string& line) {
    // Everything from the first # on is dropped, even in the middle of a word; without one, find
    // gives npos and substr keeps the whole line.
    const std::string text(Trim(std::string_view(line).substr(0, line.find('#'))));
    if (text.empty()) return;
    Words words;
    for (const std::string& word : Split(text, ' ')) {
        // Several spaces in a row yield empty pieces; dropping them keeps the word counts right
        // that ExpectWords checks.
        if (!word.empty()) words.push_back(word);
    }
    const auto command = commands_.find(words.front());
    if (command == commands_.end()) throw Refusal{"unknown command " + words.front()};
    command->second(words);
}

void Player::Frames(int count) {
    // Runs nothing more once the game has failed, so a long wait ends at the first failure.
    for (int i = 0; i < count && uncaught_.empty(); ++i) engine_.Frame();
}

// Tests the condition before the first frame, so one that already holds costs no time. With a
// limit of 2 seconds it runs 121 frames before it refuses. If the game fails meanwhile it returns
// without throwing, so the caller cannot take a return as proof that the condition holds.
void Player::WaitFor(const std::function<bool()>& done, float seconds, const std::string& why) {
    for (int frame = 0; !done(); ++frame) {
        if (frame > seconds * kFramesPerSecond) throw Refusal{why};
        Frames(1);
        if (!uncaught_.empty()) return;
    }
}

// Scripts measure y from the top of the screen, the engine from the bottom. On a screen 720 high,
// a script's y of 10 becomes 710, and ToTopLeft turns 710 back into 10.
Vec2 Player::FromTopLeft(float x, float y) { return {x, static_cast<float>(screen::Height()) - y}; }
Vec2 Player::ToTopLeft(Vec2 screenPoint) {
    return {screenPoint.x, static_cast<float>(screen::Height()) - screenPoint.y};
}

void Player::Start(const Words& words) {
    ExpectWords(words, 1, "start");
    WaitFor([] { return FindShown("UIGame") || FindShown("Play"); }, kLongestStart, "the intro did not end");
    // A tap skips the intro, once it has begun; the title's Play button then takes the next one.
    while (!FindShown("Play")) {
        input::feed::FingerDown(0, FromTopLeft(10, 10));
        input::feed::FingerUp(0);
        Frames(3);
    }
    Frames(1);
    // The middle of the button is read from its present layout, so the tap does not depend on the
    // screen's size.
    const Vec2 play = Placement::Of(*FindShown("Play")).ScreenBounds().Center();
    input::feed::FingerDown(0, play);
    input::feed::FingerUp(0);
    Frames(3);
    WaitFor(IsOnTheMap, kLongestStart, "the map did not show");
}

void Player::Rooms(const Words& words) {
    ExpectWords(words, 1, "rooms");
    if (!Game::Manager<ResourcesComponent>()) throw Refusal{"the game has not been started"};
    // Reads the tables straight from the assets, so the list does not depend on which houses the
    // map has in view.
    const Task<Ref<Object>> tables = BundleHelper::LoadAsset<Object>("MainManger");
    WaitFor([&] { return tables.IsDone(); }, kLongestVisit, "the map's tables did not load");
    const NamedReferences& sections = *tables.Result()->GetComponent<NamedReferences>();
    std::vector<std::string> rooms;
    for (const std::string& section : sections.GetAll()) {
        // Each section is a text with one JSON object a line. An entry without a scene gives an
        // empty name and is skipped.
        for (const std::string& line : Split(sections.Get<TextAsset>(section)->text, '\n')) {
            if (Trim(line).empty()) continue;
            const std::string room = nlohmann::json::parse(line).value("scene", "");
            // Several entries may lead to the same room; it is listed once, where it first
            // appears.
            if (!room.empty() && std::ranges::find(rooms, room) == rooms.end()) rooms.push_back(room);
        }
    }
    for (const std::string& room : rooms) out_ << room << '\n';
    out_.flush();
}

void Player::Enter(const Words& words) {
    ExpectWords(words, 2, "enter ROOM");
    if (IsInRoom()) throw Refusal{"leave the room first"};
    const std::string& room = words[1];
    // Looks before turning, so a house already in view is tapped where it stands. After that the
    // map is turned at most kMapPlaces times, with a new search after each turn.
    std::optional<Vec2> house = HouseOf(room);
    for (int turn = 0; !house && turn < kMapPlaces; ++turn) {
        TurnTheMap();
        house = HouseOf(room);
    }
    if (!house) throw Refusal{"no house on the map opens " + room};
    TapAt(*house);
    WaitFor(IsInRoom, kLongestVisit, room + " was not entered");
    // Gives the room one second, 60 frames, before the next command acts on it.
    Wait({"wait", "1"});
}

void Player::Leave(const Words& words) {
    ExpectWords(words, 1, "leave");
    if (!IsInRoom() || !UIRoomComponent::Inst) throw Refusal{"not in a room"};
    const Ref<Object> back = UIRoomComponent::Inst->Entity().Find("back");
    if (!back) throw Refusal{"the room panel has no back button"};
    TapAt(Placement::Of(*back).ScreenBounds().Center());
    // Leaving takes several frames. Waiting for the visit to end, the panel to go and the quitting
    // view to close keeps a following enter from acting halfway through.
    WaitFor(
        [] {
            return !SceneManager::Inst->isVisiting && !UIRoomComponent::Inst &&
                   !(QuitRoomComponent::Inst && QuitRoomComponent::Inst->Entity().IsActiveSelf());
        },
        kLongestVisit, "the room was not left");
    Frames(3);
}

// Down and up are both fed before any frame runs, so the finger has no time to move or hold.
void Player::TapAt(Vec2 screenPoint) {
    input::feed::FingerDown(0, screenPoint);
    input::feed::FingerUp(0);
    Frames(3);
}

void Player::TurnTheMap() {
    constexpr int kSteps = 10;
    constexpr float kSweep = 0.6f;  ///< Of the screen's width: about 40 degrees of the map, which snaps to one place.
    const float y = float(screen::Height()) * 0.7f, middle = float(screen::Width()) / 2;
    // The sweep is centred: the finger goes down at 0.8 of the width and ends at 0.2, in ten steps
    // of 0.06 each.
    const float from = middle + kSweep * float(screen::Width()) / 2;
    input::feed::FingerDown(0, {from, y});
    Frames(1);
    for (int step = 1; step <= kSteps; ++step) {
        input::feed::FingerMove(0, {from - kSweep * float(screen::Width()) * float(step) / kSteps, y});
        Frames(1);
    }
    input::feed::FingerUp(0);
    // The next search for a house must see the map at rest: 1.5 seconds make 90 frames.
    Frames(static_cast<int>(kMapSettles * kFramesPerSecond));
}

void Player::Tap(const Words& words) {
    ExpectWords(words, 2, "tap ASSET");
    const std::optional<std::int64_t> assetId = ParseInt64(words[1]);
    if (!assetId) throw Refusal{"not a template id: " + words[1]};
    const Ref<Unit> unit = FirstActive(*assetId);
    if (!unit) throw Refusal{"no unit of " + words[1] + " is there"};
    // Only a room can be panned here; on the map the unit has to be within reach already.
    if (IsInRoom()) PanTo(*unit);
    // PanTo may stop short at the end of the room, so this decides whether the unit can really be
    // touched.
    const std::optional<Vec2> point = TouchPointOf(*unit);
    if (!point) throw Refusal{"no finger can reach " + words[1] + " where it is"};
    TapAt(*point);
}

// Swipes until the unit stands in the middle half of the screen or the room moves no further. It
// does not refuse in the second case, because a unit near the room's end may still be in view.
void Player::PanTo(const Unit& unit) {
    const float width = float(screen::Width()), middle = width / 2;
    const float reach = width / 2;  ///< The longest swipe, which keeps the finger on the screen.
    for (int swipe = 0; swipe < kMostSwipes; ++swipe) {
        const Ref<Camera> camera = Camera::Main();
        if (!camera) return;
        const float off = camera->WorldToScreen(unit.Position()).x - middle;
        if (std::abs(off) < width / 4) return;
        // The room follows the finger, so the swipe goes against the offset. On a screen 1280
        // wide, a unit 800 right of the middle gives -640: the finger goes from 960 to 320 and the
        // rest is left to the next swipe.
        const float by = -std::clamp(off, -reach, reach);
        // A finger that lands on a unit would press it: pan from a height where it lands on none.
        std::optional<Vec2> from;
        for (float y = float(screen::Height()) * 0.9f; y > 0 && !from; y -= float(screen::Height()) / 20) {
            const Vec2 start(middle - by / 2, y), end(middle + by / 2, y);
            // Both ends must be clear of screen elements, but only the start must be clear of
            // units, since it is the landing of the finger that picks one.
            if (IsFreeOfScreenElements(start) && IsFreeOfScreenElements(end) && !PressedAt(*camera, start)) {
                from = start;
            }
        }
        if (!from) throw Refusal{"the room has no empty place to pan from"};
        // Read before the swipe, as an unchanged position afterwards is the only sign that the
        // room has reached its end.
        const float before = WolrdMoveComponent::Inst->Pos().x;
        Swipe(*from, {by, 0});
        if (WolrdMoveComponent::Inst->Pos().x == before) return;  // At its end.
    }
}

void Player::Swipe(Vec2 from, Vec2 by) {
    // Rounds up so that no step exceeds kSwipeStep: 500 pixels take 13 steps of about 38 each. At
    // least one step is made, even for a swipe of no length.
    const int steps = std::max(1, static_cast<int>(std::ceil(glm::length(by) / kSwipeStep)));
    input::feed::FingerDown(0, from);
    Frames(1);
    for (int step = 1; step <= steps; ++step) {
        // Each place is computed from the start and not from the last one, so rounding does not
        // add up and the final step ends at the full distance.
        input::feed::FingerMove(0, from + by * (float(step) / float(steps)));
        Frames(1);
    }
    // The finger rests before it lifts, so that the room does not glide on and its position can be
    // compared at once.
    Frames(2);
    input::feed::FingerUp(0);
    Frames(2);
}

void Player::Down(const Words& words) {
    ExpectWords(words, 3, "down X Y");
    input::feed::FingerDown(0, FromTopLeft(Number(words, 1), Number(words, 2)));
    // Kept between commands: move and up need it set, while drag and monkey refuse to start until
    // the finger is lifted.
    fingerDown_ = true;
    Frames(1);
}

void Player::Move(const Words& words) {
    ExpectWords(words, 3, "move X Y");
    if (!fingerDown_) throw Refusal{"no finger is down"};
    input::feed::FingerMove(0, FromTopLeft(Number(words, 1), Number(words, 2)));
    Frames(1);
}

void Player::Up(const Words& words) {
    ExpectWords(words, 1, "up");
    if (!fingerDown_) throw Refusal{"no finger is down"};
    input::feed::FingerUp(0);
    fingerDown_ = false;
    Frames(1);
}

void Player::Wait(const Words& words) {
    ExpectWords(words, 2, "wait SECONDS");
    const float seconds = Number(words, 1);
    if (seconds < 0) throw Refusal{"a wait cannot be negative"};
    // Rounds to the nearest frame: 0.5 seconds give 30 frames, 0.01 give one and 0.005 none.
    Frames(static_cast<int>(std::lround(seconds * kFramesPerSecond)));
}

// Writes one JSON object a line for each unit, inactive ones included, and runs no frame, so it
// shows the state the last command left. Before the game has units it writes nothing.
void Player::Dump(const Words& words) {
    ExpectWords(words, 1, "dump");
    if (!UnitManager::Inst) return;
    const Ref<Camera> camera = Camera::Main();
    Object& room = GameObjectRoot::RootScene();
    for (const Ref<Unit>& unit : UnitManager::Inst->GetAll()) {
        if (!unit) continue;
        Object& object = unit->Entity();
        const Ref<Object> parent = object.Parent();
        // The search starts at the parent, since from the unit itself it would find that unit as
        // its own carrier.
        const Ref<Unit> carrier = parent ? parent->GetComponentInParent<Unit>() : nullptr;
        // Position is relative to the room's root, while screen is in the script's own coordinates
        // and can be passed to down or move as it is; it stays null without a camera.
        nlohmann::ordered_json line = {
            {"assetID", unit->assetId},
            {"active", object.IsActiveInHierarchy()},
            {"position", Triple(room.InverseTransformPoint(object.Position()))},
            {"scale", Triple(object.WorldScale())},
            {"screen", nullptr},
            {"on", carrier ? nlohmann::ordered_json(carrier->assetId) : nullptr},
            {"where", WhereIs(object)},
        };
        if (camera) {
            const Vec2 screenPoint = ToTopLeft(camera->WorldToScreen(object.Position()));
            line["screen"] = {screenPoint.x, screenPoint.y};
        }
        out_ << line.dump() << '\n';
    }
    out_.flush();
}

// The file name is a single word, so it can hold neither a space nor a #.
void Player::Shot(const Words& words) {
    ExpectWords(words, 2, "shot FILE");
    Renderer::Current().Screenshot().SavePng(words[1]);
}

}  // namespace rt
