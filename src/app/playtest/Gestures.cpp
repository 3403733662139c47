// The gestures of the player that carry things about a room: dragging one unit to another or to a point, and the
// monkey's random play.
#include <algorithm>
#include <cmath>
#include <optional>

#include "app/playtest/Player.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "engine/input/Feed.h"
#include "engine/render/Camera.h"
#include "engine/ui/Pointer.h"
#include "framework/rooms/WolrdMoveComponent.h"
#include "framework/units/GameObjectPool.h"
#include "framework/units/GameObjectRoot.h"
#include "framework/units/UnitManager.h"
#include "interaction/drag/LayDownType.h"
#include "interaction/drag/ObjectDragRealComponent.h"
#include "interaction/drag/OperationUnitComponent.h"
#include "interaction/surfaces/PlatformComponent.h"
#include "interaction/surfaces/PlatformHelper.h"
#include "interaction/surfaces/UnitParts.h"
#include "interaction/surfaces/UnitPlatformComponent.h"
#include "interaction/touch/ObjectStateComponent.h"
#include "interaction/touch/TouchEvent.h"

namespace rt {
namespace {

/// Pixels from either side of the screen, inside the band in which a held unit scrolls the room.
constexpr float kScrollBand = 100;
/// Where the finger rests when it means to scroll, and how far inside the band a point must be to count as in view.
constexpr float kScrollingAt = 40;
constexpr float kInView = kScrollBand + 40;
/// The farthest a finger goes in one frame, in pixels.
constexpr float kFingerStep = 40;
/// Frames that the finger rests where it lets go, so that the unit, four tenths of the way a frame, is there too.
constexpr int kCatchUpFrames = 25;
/// Seconds that a gesture may take before the player gives up.
constexpr float kLongestGesture = 20;
constexpr int kFramesPerSecond = 60;
constexpr float kLongestLanding = 2;
/// Of the screen's height, from the top, the band in which the monkey lets go of what it carries.
constexpr float kPlayTop = 0.15f, kPlayBottom = 0.95f;
/// Of every ten gestures of the monkey, how many carry a unit, tap one and pan the room.
constexpr int kDrags = 6, kTaps = 2, kPans = 2;
constexpr float kLongestPan = 500;  ///< Pixels.
constexpr int kProbes = 6;          ///< Points tried across a touch area, either way.
constexpr int kSettleFrames = 15;   ///< After a landing, for the unit's turn and shrink to end.

float NumberIn(const std::string& word) {
    const std::optional<float> number = ParseFloat(word);
    if (!number || !std::isfinite(*number)) throw Player::Refusal{"not a number: " + word};
    return *number;
}

bool InView(Vec2 screenPoint) {
    return screenPoint.x >= kInView && screenPoint.x <= float(screen::Width()) - kInView && screenPoint.y > 0 &&
           screenPoint.y < float(screen::Height());
}

Vec2 ScreenOf(Vec3 world) { return Camera::Main()->WorldToScreen(world); }
Vec3 WorldOf(Vec2 screenPoint) { return Camera::Main()->ScreenToWorld(screenPoint); }

/// Nothing that takes a touch lies there: no unit's touch area and no screen element.
bool IsEmpty(Vec2 screenPoint) {
    return !ui::ObjectAt(screenPoint) && TouchEvent::CreateCheckList(WorldOf(screenPoint), nullptr).empty();
}

ObjectStateComponent* MachineOf(const Unit& unit) {
    const Ref<Collider2D> drag = unit_parts::DragCollider(unit.Entity());
    const Ref<ObjectStateComponent> machine = drag ? drag->GetComponent<ObjectStateComponent>() : nullptr;
    return machine.Get();
}

bool IsHeld(const Unit& unit) {
    const ObjectStateComponent* machine = MachineOf(unit);
    return machine && machine->Nowstate() == InputState::kDrag;
}

/// A unit that the player may carry about: in the room, switched on and draggable.
bool IsCarriable(const Unit& unit) {
    const Ref<ItemStateComponent> state = unit.GetComponent<ItemStateComponent>();
    return unit.Entity().IsActiveInHierarchy() && unit.Entity().IsWithin(GameObjectRoot::RootScene()) && state &&
           state->isSceneDrag && !state->isNotTouch && unit.GetComponent<ObjectDragRealComponent>() && MachineOf(unit);
}

/// A screen point at which a touch picks the unit itself and nothing in front of it.
std::optional<Vec2> TouchPointOf(const Unit& unit) {
    const Ref<Collider2D> drag = unit_parts::DragCollider(unit.Entity());
    if (!drag) return std::nullopt;
    const Bounds area = drag->WorldBounds();
    for (int row = 1; row < kProbes; ++row) {
        for (int column = 1; column < kProbes; ++column) {
            const Vec2 world = area.min + area.Size() * Vec2(float(column), float(row)) / float(kProbes);
            const Vec2 screenPoint = ScreenOf(Vec3(world, 0));
            if (!InView(screenPoint) || ui::ObjectAt(screenPoint)) continue;
            std::vector<Ref<Collider2D>> candidates = TouchEvent::CreateCheckList(Vec3(world, 0), nullptr);
            if (TouchEvent::GetCheck(candidates) == drag) return screenPoint;
        }
    }
    return std::nullopt;
}

/// Whether the unit, standing with its foot at `x`, would cover none of the units that stand on `surface`.
bool IsFreeFor(const Unit& carried, PlatformComponent& surface, float x) {
    const Ref<Collider2D> outline = unit_parts::DragCollider(carried.Entity());
    if (!outline) return true;
    const Bounds own = outline->WorldBounds();
    const float scale = carried.LocalScale().x;
    const float middle = x + unit_parts::Unscaled(own.Center().x - carried.Position().x, scale);
    const float half = unit_parts::Unscaled(own.Size().x, scale) / 2;
    // What stands on it is its child, whether or not the surface lists it.
    for (const Ref<Object>& child : surface.Entity().Children()) {
        const Ref<Collider2D> other = child->GetComponent<Unit>() ? unit_parts::DragCollider(*child) : nullptr;
        if (!other || child == Ref(carried.Entity())) continue;
        const Bounds taken = other->WorldBounds();
        if (middle + half > taken.min.x && middle - half < taken.max.x) return false;
    }
    return true;
}

/// Where the unit's foot goes so that it lands on `target`: on the first of its surfaces that takes the unit, just
/// above its line, at the place nearest its middle where nothing in front of it takes the unit instead, and where it
/// covers nothing else if there is such a place; or else in the middle of the target's touch area.
Vec3 LandingOn(Unit& carried, Unit& target) {
    constexpr float kAboveLine = 0.05f;
    constexpr int kPlaces = 16;  ///< Steps across the surface.
    if (const Ref<UnitPlatformComponent> surfaces = target.GetComponent<UnitPlatformComponent>()) {
        for (const Ref<PlatformComponent>& surface : surfaces->GetAll()) {
            const Ref<Collider2D> area = surface->GetComponent<Collider2D>();
            if (!area || !surface->Entity().IsActiveInHierarchy()) continue;
            const Bounds bounds = area->WorldBounds();
            const float y = surface->isLine ? bounds.min.y + surface->linePos + kAboveLine : bounds.Center().y;
            std::optional<Vec3> crowded;
            for (int place = 0; place <= kPlaces; ++place) {
                // The middle, then one step to the left, one to the right, two to the left, and so on.
                const int steps = (place + 1) / 2;
                const float side = place % 2 == 0 ? 1.0f : -1.0f;
                const float x = bounds.Center().x + side * float(steps) * bounds.Size().x / float(kPlaces);
                const std::optional<LayDownHit> landing =
                    PlatformHelper::CheckPointCast({x, y - ObjectDragRealComponent::kCastDepth}, carried);
                if (!landing || landing->hit.collider != area) continue;
                if (IsFreeFor(carried, *surface, x)) return {x, y, 0};
                if (!crowded) crowded = Vec3(x, y, 0);
            }
            if (crowded) return *crowded;
        }
    }
    const Ref<Collider2D> touch = unit_parts::DragCollider(target.Entity());
    return touch ? Vec3(touch->WorldBounds().Center(), 0) : target.Position();
}

}  // namespace

Ref<Unit> Player::UnitOf(const std::string& word) const {
    const std::optional<float> id = ParseFloat(word);
    if (!id) throw Refusal{"not a template id: " + word};
    if (!UnitManager::Inst) throw Refusal{"the game has not been started"};
    for (const Ref<Unit>& unit : UnitManager::Inst->GetAll()) {
        if (unit && unit->Entity().IsActiveInHierarchy() && unit->Entity().IsWithin(GameObjectRoot::RootScene()) &&
            unit_parts::TemplateIdOf(*unit) == static_cast<std::int64_t>(*id)) {
            return unit;
        }
    }
    throw Refusal{"no unit of " + word + " in the room"};
}

void Player::FingerTo(Vec2 screenPoint) {
    while (glm::distance(finger_, screenPoint) > 0.5f) {
        const Vec2 way = screenPoint - finger_;
        finger_ += glm::length(way) > kFingerStep ? glm::normalize(way) * kFingerStep : way;
        input::feed::FingerMove(0, finger_);
        Frames(1);
    }
}

void Player::FingerDownAt(Vec2 screenPoint) {
    finger_ = screenPoint;
    input::feed::FingerDown(0, finger_);
    Frames(1);
}

void Player::FingerUp() {
    input::feed::FingerUp(0);
    Frames(1);
}

void Player::PanBy(float pixels) {
    // From an empty place, far enough from the sides that the whole sweep stays on the screen.
    const float lowest = kInView + std::max(0.0f, -pixels),
                highest = float(screen::Width()) - kInView - std::max(0.0f, pixels);
    std::optional<Vec2> from;
    for (const float row : {0.5f, 0.35f, 0.65f, 0.25f}) {
        for (float x = lowest; x <= highest && !from; x += kFingerStep) {
            if (const Vec2 point{x, float(screen::Height()) * row}; IsEmpty(point)) from = point;
        }
    }
    if (!from) throw Refusal{"no empty place to pan the room from"};
    FingerDownAt(*from);
    FingerTo(*from + Vec2(pixels, 0));
    // Held still before it is lifted, the room does not glide on.
    Frames(2);
    FingerUp();
    Frames(2);
}

void Player::BringIntoView(Unit& unit) {
    constexpr int kMostPans = 20;
    for (int pan = 0; pan < kMostPans && !TouchPointOf(unit); ++pan) {
        const float middle = float(screen::Width()) / 2;
        const float away = ScreenOf(Vec3(HoldPointOf(unit), 0)).x - middle;
        const float before = WolrdMoveComponent::Inst->Pos().x;
        PanBy(std::clamp(-away, kInView - middle, middle - kInView));
        if (WolrdMoveComponent::Inst->Pos().x == before) break;
    }
    if (!TouchPointOf(unit)) throw Refusal{"unit " + std::to_string(unit.assetId) + " cannot be touched"};
}

Vec2 Player::HoldPointOf(const Unit& unit) {
    const Ref<Collider2D> drag = unit_parts::DragCollider(unit.Entity());
    return drag ? drag->WorldBounds().Center() : Vec2(unit.Position());
}

void Player::Carry(Unit& picked, const std::function<Vec3(Unit&)>& foot) {
    BringIntoView(picked);
    FingerDownAt(*TouchPointOf(picked));
    FingerTo(finger_ + Vec2(2, 0));
    // What the finger holds may take another form as it is picked up, as a folded garment unfolds.
    const auto held = [] { return OperationUnitComponent::Inst ? OperationUnitComponent::Inst->unit : nullptr; };
    WaitFor([&] { return held() && IsHeld(*held()); }, kLongestGesture, "the unit was not picked up");
    Unit& unit = *held();
    const auto& drag = *unit.GetComponent<ObjectDragRealComponent>();
    // The unit follows with its grab point under the finger.
    const Vec3 grip = drag.mousePos - drag.mouseOldPos;
    for (int frame = 0;; ++frame) {
        if (frame > kLongestGesture * kFramesPerSecond) throw Refusal{"the unit could not be carried there"};
        const Vec2 wanted = ScreenOf(foot(unit) - grip);
        if (wanted.y < 0 || wanted.y > float(screen::Height())) throw Refusal{"that place is off the screen"};
        const float width = float(screen::Width());
        if (wanted.x >= kInView && wanted.x <= width - kInView) {
            FingerTo(wanted);
            break;
        }
        // Held near a side of the screen, the unit scrolls the room.
        const float before = WolrdMoveComponent::Inst->Pos().x;
        FingerTo({wanted.x < kInView ? kScrollingAt : width - kScrollingAt, wanted.y});
        Frames(1);
        if (WolrdMoveComponent::Inst->Pos().x == before) throw Refusal{"the room does not reach that far"};
    }
    Frames(kCatchUpFrames);
    FingerUp();
    // A unit that lands on a surface hangs in front of the room until it gets there.
    WaitFor([&] { return unit.Entity().Parent() != Ref(GameObjectPool::Parent()); }, kLongestLanding,
            "the unit did not land");
    Frames(kSettleFrames);
}

void Player::ExpectRoom() const {
    if (!WolrdMoveComponent::Inst || !Camera::Main()) throw Refusal{"not in a room"};
    if (fingerDown_) throw Refusal{"the finger is down: lift it first"};
}

void Player::Drag(const Words& words) {
    if ((words.size() != 4 && words.size() != 5) || words[2] != "to") {
        throw Refusal{"usage: drag ASSET to ASSET, or drag ASSET to X Y"};
    }
    ExpectRoom();
    const Ref<Unit> carried = UnitOf(words[1]);
    if (!IsCarriable(*carried)) throw Refusal{"unit " + words[1] + " cannot be dragged"};
    if (words.size() == 4) {
        const Ref<Unit> target = UnitOf(words[3]);
        if (target == carried) throw Refusal{"a unit cannot be dragged onto itself"};
        Carry(*carried, [&](Unit& held) { return LandingOn(held, *target); });
    } else {
        const Vec3 foot = WorldOf(FromTopLeft(NumberIn(words[3]), NumberIn(words[4])));
        const Vec3 inRoom = GameObjectRoot::RootScene().InverseTransformPoint(foot);
        Carry(*carried, [&](Unit&) { return GameObjectRoot::RootScene().TransformPoint(inRoom); });
    }
}

void Player::Monkey(const Words& words) {
    if (words.size() != 2) throw Refusal{"usage: monkey N"};
    ExpectRoom();
    const int gestures = static_cast<int>(NumberIn(words[1]));
    for (int gesture = 0; gesture < gestures && uncaught_.empty(); ++gesture) {
        std::vector<Ref<Unit>> shown;
        for (const Ref<Unit>& unit : UnitManager::Inst->GetAll()) {
            if (unit && IsCarriable(*unit) && TouchPointOf(*unit)) shown.push_back(unit);
        }
        const int kind = random::Range(0, kDrags + kTaps + kPans);
        if (shown.empty() || kind >= kDrags + kTaps) {
            PanBy(random::Range(-kLongestPan, kLongestPan));
        } else if (kind >= kDrags) {
            FingerDownAt(*TouchPointOf(*random::Pick(shown)));
            FingerUp();
            Frames(kSettleFrames);
        } else {
            const Vec2 to{random::Range(kInView, float(screen::Width()) - kInView),
                          float(screen::Height()) * (1 - random::Range(kPlayTop, kPlayBottom))};
            if (ui::ObjectAt(to)) continue;
            const Vec3 inRoom = GameObjectRoot::RootScene().InverseTransformPoint(WorldOf(to));
            Unit& carried = *random::Pick(shown);
            // The finger goes there, wherever it holds the unit: a tall one held far above its foot could not be put
            // down high up otherwise.
            Carry(carried, [&](Unit& held) {
                const auto& drag = *held.GetComponent<ObjectDragRealComponent>();
                return GameObjectRoot::RootScene().TransformPoint(inRoom) + (drag.mousePos - drag.mouseOldPos);
            });
        }
    }
}

}  // namespace rt
