#pragma once

#include <cstdint>
#include <string_view>

#include "engine/anim/Tween.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Routine.h"
#include "framework/core/BaseBehaviour.h"
#include "framework/units/Unit.h"
#include "interaction/characters/LimbSwing.h"

namespace rt {

class FacialComponent;
class FootComponent;
class HandComponent;
class HairComponent;
class ReplacementClothingComponent;

/// A character's rig, on every unit of the character kind: its pose, its blinking, its skin, and the hands, feet,
/// face, hair and clothes that it sets up and drives. It takes no touch itself; the drag and drop rules call it.
class PlayerComponent final : public BaseBehaviour, public LimbSwing {
public:
    static constexpr int kStanding = 0, kAsleep = 1, kSeated = 2;
    /// The function cases whose sounds the character stops by itself: the seat's, and what a hand holds.
    static constexpr int kSeatCase = 50, kHeldCase = 51;

    Ref<AudioSource> Audio;
    int NowState = kStanding;  ///< The pose.
    int PlayCase = 0;          ///< The case whose sound is playing.
    bool IsAdult = true;       ///< Known once the component has been created.
    bool isSleep = false;      ///< Lies asleep in a bed; set by the bed rule, cleared by `Reste`.
    Color skinColor = kWhite;
    Color DefaultColor = kWhite;  ///< The body's colour as the template shows it.
    Ref<SpriteRenderer> leftHand, rightHand, leftFoot, rightFoot, body, head;  ///< The skin, which tints together.
    Sequence seq;                                                              ///< Waits to undo a tint.
    float time = 0;                                                            ///< Seconds to the next blink.

    bool Sleep() const { return isSleep; }
    void Sleep(bool asleep) { isSleep = asleep; }

    /// Wakes up and stands.
    void Reste();
    /// The sleeping face. The bed rule sets `isSleep` itself.
    void SetSleep(bool Case);
    void SetSit();
    void SetEat(Unit& food);
    /// The holding pose of one hand: "left", or the right for any other text.
    void SetDrag(std::string_view hand);
    /// The empty pose of one hand.
    void OverDrag(std::string_view hand);
    /// The pose while something is dragged over the body part with that tag, and the action that undoes it; no
    /// action for a part that does not react.
    void SetDragAction(std::string_view Content, Callback<>& act);
    /// Tints the skin for a while.
    void ChangeSkinColor(Color color);
    void ResetSkinColor();
    void PlayAudio(Ref<AudioClip> Clip, int pCase, bool loop);
    void ChangeHairColor(Color color);
    void ChangeHairSprite(std::int64_t HairId);

    /// The limbs swing as the body is dragged through `Point`.
    void MoveAction(Vec3 Point);
    /// Straightens the limbs when a drag ends, and sets them wobbling (`DragEndWobble`) in the one timed slot.
    void DragEnd();
    /// One frame of the wobble after a drag, `elapsed` seconds after it ended; it lasts `kWobbleSeconds`.
    void DragEndWobble(float elapsed);
    static constexpr float kWobbleSeconds = 0.5f;

private:
    static constexpr float kTintSeconds = 10;
    static constexpr Vec3 kTintEndScale{2, 2, 1};
    static constexpr float kWobbleDegreesPerSecond = 60;
    /// How far in front of the body-part colliders the drag collider stands.
    static constexpr float kDragInFront = 0.01f;

    void OnCreate() override;
    void OnUpdate() override;
    void PutDragInFront();
    Routine OpenEyesAfterBlink();
    void ShowSkin(Color color);

    Ref<HandComponent> hands_;
    Ref<FootComponent> feet_;
    Ref<FacialComponent> face_;
    Ref<HairComponent> hair_;
    Ref<ReplacementClothingComponent> clothes_;
};

}  // namespace rt
