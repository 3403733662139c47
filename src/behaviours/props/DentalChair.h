#pragma once

#include <array>

#include "framework/core/BaseBehaviour.h"
#include "framework/units/Unit.h"

namespace rt {

class BoSwichSprite;
class MouseEvent;
class PlatformComponent;

/// The dentist's chair: two buttons raise and lower its seat a step at a time, and its six tools, a pair each for
/// grown-ups, children and monsters, answer a tap only when someone of their kind sits in it.
class DentalChair final : public BaseBehaviour {
public:
    float maxY = 0, minY = 0;  ///< The seat's local heights; a step may pass the top by less than `stepMoveY`.
    float stepMoveY = 0;
    Ref<Object> target;  ///< The seat that moves.
    Ref<Object> goTouchUp, goTouchBottom;
    Ref<Object> goTouchChange;  ///< Its collider takes a touch only while someone sits.
    Ref<MouseEvent> mouseUp, mouseBottom;
    /// The switchers on the chair's own object, in their order: two for grown-ups, two for children, two for monsters.
    std::array<Ref<BoSwichSprite>, 2> adults, boys, monsters;
    Ref<PlatformComponent> platform;  ///< The seat's surface.

    void Fields(FieldVisitor& field) override;

    void OnMouseUp(Object& button);
    void OnMouseBottom(Object& button);

private:
    static constexpr float kStepSeconds = 0.2f;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void AddToPlatform(Unit& unit, PlatformComponent& seat);
    void RemoveByPlatform(Unit& unit, PlatformComponent& seat);
    /// True while a character or a monster other than `leaving` sits anywhere on the seat.
    bool SomeoneSits(const Object& leaving) const;
    void SetCanTouch(bool adult, bool child, bool monster);
    void SetChangeTouchable(bool touchable);
};

}  // namespace rt
