#include "interaction/touch/TouchEvent.h"

#include <algorithm>
#include <cstddef>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "framework/assets/NamedReferences.h"
#include "interaction/touch/MouseEvent.h"

namespace rt {
namespace {

/// The sibling index of every object from the top of the scene down to `object` itself.
std::vector<int> SiblingPath(Object& object) {
    std::vector<int> path;
    for (Ref<Object> step = object; step; step = step->Parent()) path.push_back(step->SiblingIndex());
    std::ranges::reverse(path);
    return path;
}

bool IsRelay(const Collider2D& collider) { return static_cast<bool>(collider.GetComponent<MouseEvent>()); }

}  // namespace

void TouchEvent::OnUpdate() {
    if (input::IsTouchDevice()) {
        PollTouches();
    } else {
        PollMouse();
    }
}

void TouchEvent::PollTouches() {
    const Ref<Camera> camera = Camera::Main();
    if (IsTouching) {
        // Without a camera the release waits for a frame that has one.
        if (input::TouchCount() > 0 || !camera) return;
        currentPos = camera->ScreenToWorld(input::MousePosition());
        OverTouch(currentPos);
        IsTouching = false;
    } else if (input::TouchCount() > 0 && camera) {
        currentPos = camera->ScreenToWorld(input::GetTouch(0).position);
        Check(currentPos);
    }
}

void TouchEvent::PollMouse() {
    // Without a camera a press is not taken and a release is lost.
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    if (IsTouching) {
        if (!input::WasReleased(MouseButton::kLeft)) return;
        currentPos = camera->ScreenToWorld(input::MousePosition());
        OverTouch(currentPos);
    } else if (input::WasPressed(MouseButton::kLeft)) {
        currentPos = camera->ScreenToWorld(input::MousePosition());
        Check(currentPos);
    }
}

void TouchEvent::Check(Vec3 worldPoint) {
    IsTouching = true;
    std::vector<Ref<Collider2D>> candidates = CreateCheckList(worldPoint, nullptr);
    const Ref<Collider2D> winner = GetCheck(candidates);
    if (!winner) return;
    NowTouch = winner->Entity();
    unit = NowTouch->GetComponentInParent<Unit>();
    for (const Ref<MouseEvent>& relay : NowTouch->GetComponents<MouseEvent>()) {
        if (relay) relay->MouseDown();
    }
}

std::vector<Ref<Collider2D>> TouchEvent::CreateCheckList(Vec3 worldPoint, const Ref<Unit>& excluded) {
    std::vector<Ref<Collider2D>> candidates;
    for (const RaycastHit& hit : physics::RaycastAll(Vec2(worldPoint), Vec2(0), kPickDistance)) {
        const Collider2D& collider = *hit.collider;
        if (!IsRelay(collider) || !collider.Entity().GetComponentInParent<NamedReferences>()) continue;
        // With nothing excluded this also drops what lies outside every unit.
        if (collider.Entity().GetComponentInParent<Unit>() == excluded) continue;
        candidates.push_back(hit.collider);
    }
    return candidates;
}

Ref<Collider2D> TouchEvent::GetCheck(std::vector<Ref<Collider2D>>& candidates) {
    if (candidates.empty()) return nullptr;
    Ref<Collider2D> winner = candidates.front();
    std::vector<int> keptPath;
    for (const Ref<Collider2D>& candidate : candidates) {
        std::vector<int> path = SiblingPath(candidate->Entity());
        for (std::size_t level = 0;; ++level) {
            if (level == keptPath.size()) {
                // Equal so far: going deeper means lying below the winner's object, and so in front of it.
                if (path.size() > level) {
                    winner = candidate;
                    keptPath = std::move(path);
                }
                break;
            }
            // The same object as the winner or one of its ancestors: the earlier one stays.
            if (level == path.size() || path[level] < keptPath[level]) break;
            if (path[level] > keptPath[level]) {
                winner = candidate;
                keptPath = std::move(path);
                break;
            }
        }
    }
    candidates.clear();
    return winner;
}

void TouchEvent::OverTouch(Vec3 worldPoint) {
    // A picked object that has been destroyed since the press hears nothing.
    if (NowTouch) {
        const auto under = physics::OverlapPointAll(Vec2(worldPoint));
        const bool stillOn = std::ranges::any_of(
            under, [this](const Ref<Collider2D>& collider) { return Ref(collider->Entity()) == NowTouch; });
        for (const Ref<MouseEvent>& relay : NowTouch->GetComponents<MouseEvent>()) {
            if (!relay) continue;
            if (!stillOn) relay->MouseExit();
            relay->MouseUp();
        }
    }
    NowTouch = nullptr;
    unit = nullptr;
    IsTouching = false;
}

void TouchEvent::HandToDrag(Object& target) {
    log::Debug("~~");
    NowTouch = target;
    IsTouching = true;
    unit = target.GetComponentInParent<Unit>();
}

}  // namespace rt
