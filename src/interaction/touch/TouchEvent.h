#pragma once

#include <vector>

#include "engine/physics/Collider2D.h"
#include "framework/core/BaseBehaviour.h"
#include "framework/units/Unit.h"

namespace rt {

/// The scene-wide touch picker on the root object: it watches the pointer, picks the front-most touchable collider
/// under a press and fires that collider's relays at the press and at the release. Every touch inside a room begins
/// here. Switched off, it sees neither presses nor releases.
///
/// A touchable collider is one whose own object carries a `MouseEvent` and that lies below a `NamedReferences`
/// table and a `Unit`.
class TouchEvent final : public BaseBehaviour {
public:
    static inline Ref<TouchEvent> Inst;

    bool IsTouching = false;  ///< From every press, whether it picked anything or not, to its release.
    Ref<Object> NowTouch;     ///< The object of the picked collider: for a unit, its drag collider.
    Ref<Unit> unit;           ///< The unit above `NowTouch`.
    Vec3 currentPos{0};       ///< The world point of the last press or release.

    /// A press at a world point: picks and fires `MouseDown` on every relay of the picked object.
    void Check(Vec3 worldPoint);
    /// The release: `MouseExit`, when the pointer has left the picked object, then `MouseUp`.
    void OverTouch(Vec3 worldPoint);
    /// The touchable colliders at a point, in the physics' order, leaving out those of `excluded`. With no unit
    /// excluded, colliders outside every unit are left out too.
    static std::vector<Ref<Collider2D>> CreateCheckList(Vec3 worldPoint, const Ref<Unit>& excluded);
    /// The front-most of the list: the one whose object comes later in the hierarchy, a child before its ancestor,
    /// and of two on one object the first listed. Empties the list.
    static Ref<Collider2D> GetCheck(std::vector<Ref<Collider2D>>& candidates);
    /// Makes `target` the pressed object of the touch in progress, so that the coming release goes to it: for a
    /// unit that takes over from a dragged one.
    void HandToDrag(Object& target);

private:
    static constexpr float kPickDistance = 900;

    void OnCreate() override { Inst = this; }
    void OnUpdate() override;
    /// On a phone: the press ends when the last finger is lifted, and further fingers are not looked at.
    void PollTouches();
    /// Elsewhere: the left button.
    void PollMouse();
};

}  // namespace rt
