#pragma once

#include <array>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/core/BaseBehaviour.h"
#include "framework/units/Unit.h"
#include "interaction/surfaces/PlatformComponent.h"

namespace rt {

/// A character's two arms: their poses, and what each palm holds. A held unit is a child of its palm, which follows
/// an anchor on the arm. The right hand takes nothing and keeps its pose while the character sleeps.
class HandComponent final : public BaseBehaviour {
public:
    Ref<SpriteRenderer> LeftHand, RightHand;
    Ref<Object> LeftHandRoot, RightHandRoot;             ///< The pivots that turn the arms.
    Ref<PlatformComponent> LeftHandPlat, RightHandPlat;  ///< The palms.
    Ref<Object> LeftPos, RightPos;                       ///< The anchors that the palms follow.
    /// Undo what the item held in that hand set off, when it leaves the hand.
    Callback<> ExitLeftPlatEvent, ExitRightPlatEvent;
    /// [0] the open hand, as the template shows it on the left; [1] the holding hand. Both hands take these.
    std::array<Ref<Sprite>, 2> AllHand;

    /// Turns both arms by these Euler angles, left first, and moves the palms to their anchors.
    void DragRotate(Vec3 RotateNum);
    void DragEndAction(Vec3 RotatePos);

    /// Straightens the arm and puts what the palm holds back on it.
    void ResetLeftHandRoot();
    void ResetRightHandRoot();
    /// Put the anchor where that pose holds the palm, and the palm there.
    void ResetLeftDrag(bool IsAdult);
    void ResetRightDrag(bool IsAdult);
    void ResetLeftNone(bool IsAdult);
    void ResetRightNone(bool IsAdult);
    /// Both arms straight, in the holding pose.
    void RestDrag(bool IsAdult);

    /// Whether the palm holds something that is switched on.
    bool HadLeftTake() const;
    bool HadRightTake() const;

    /// Shows `AllHand[Case]`: 0 open, 1 holding. The body does not matter.
    void ChangeLeftHand(int Case, bool IsAudlt);
    void ChangeRightHand(int Case, bool IsAudlt);
    /// The same for the left hand, also raising the arm for a holding hand.
    void ChangeLeftHand(int Case);

    /// Puts a unit in a hand ("left", or the right for any other text); what the hand held stands down beside the
    /// character.
    void AddToPlatform(Unit& targetUnit, std::string_view hand);
    /// Starts the character's reaction to what it holds in that hand.
    void AddHandChildEvent(std::string_view hand);

private:
    static constexpr int kOpen = 0, kHolding = 1;
    static constexpr float kRaisedArmDegrees = -70;

    void OnCreate() override;
    bool IsAsleep() const;
    bool IsAdult() const;
    static bool HoldsActive(const PlatformComponent& palm);
    static void Straighten(Object& armPivot, const PlatformComponent& palm);
    static void PlaceAnchor(Object& anchor, Vec2 at, PlatformComponent& palm);
};

}  // namespace rt
