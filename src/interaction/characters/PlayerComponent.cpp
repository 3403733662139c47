/*
 * Runs a character's rig: it adds the hands, feet, face, hair and clothes as components and turns
 * each change of state into calls on them. OnCreate checks the parts, reads the body size and only
 * then adds the components, which depend on both. Sitting, sleeping and holding each change
 * several parts together, and Reste brings face, feet and clothes back to standing. One audio
 * source serves the whole character, with PlayCase telling whose sound it plays.
 */
#include "interaction/characters/PlayerComponent.h"

#include <algorithm>
#include <array>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "framework/assets/NamedReferences.h"
#include "framework/fx/EffectsManager.h"
#include "framework/fx/FxNames.h"
#include "interaction/characters/Blink.h"
#include "interaction/characters/BodyParts.h"
#include "interaction/characters/FacialComponent.h"
#include "interaction/characters/FootComponent.h"
#include "interaction/characters/HairComponent.h"
#include "interaction/characters/HandComponent.h"
#include "interaction/characters/RigPictures.h"
#include "interaction/drag/ObjectDragRealComponent.h"
#include "interaction/dress/ReplacementClothingComponent.h"
#include "interaction/touch/InputHelper.h"

namespace rt {
namespace {

// These index HandComponent's AllHand and must agree with its private constants of the same names.
constexpr int kOpen = 0, kHolding = 1;
/// The shapes of a sleeve, as the clothes take them.
constexpr int kStraightSleeve = 0, kCurvedSleeve = 1;

bool IsLeft(std::string_view hand) { return hand == Hand::kLeft; }

/// What the rig finds in a character's named references.
constexpr std::array<std::string_view, 24> kParts = {
    "leftHand", "rightHand", "leftFoot", "rightFoot", "body",         "head",          "root",         "drag",
    "wrinkle",  "mustache",  "mouth",    "eye",       "nose",         "blusher",       "leftHandRoot", "rightHandRoot",
    "leftPalm", "rightPalm", "leftPos",  "rightPos",  "leftFootRoot", "rightFootRoot", "front",        "later"};

/// The first part that the unit lacks; empty when it has them all.
std::string_view MissingPart(const NamedReferences& parts) {
    for (const std::string_view key : kParts) {
        if (!parts.ContainsKey(key)) return key;
    }
    return {};
}

}  // namespace

void PlayerComponent::OnCreate() {
    const NamedReferences& parts = *GetComponent<NamedReferences>();
    // Checked before any component is added, because the components look up these same names and
    // use the results untested.
    if (const std::string_view missing = MissingPart(parts); !missing.empty()) {
        // Only the unit table made this a character: it stays as it is.
        log::Error("{} has no part \"{}\" and gets no rig", Entity().Name(), missing);
        // The part references stay unset on this path, so the methods that use them need a
        // character that got its rig.
        SetEnabled(false);
        return;
    }
    leftHand = parts.Get<SpriteRenderer>("leftHand");
    rightHand = parts.Get<SpriteRenderer>("rightHand");
    leftFoot = parts.Get<SpriteRenderer>("leftFoot");
    rightFoot = parts.Get<SpriteRenderer>("rightFoot");
    body = parts.Get<SpriteRenderer>("body");
    head = parts.Get<SpriteRenderer>("head");
    // The template's tint is kept, for ResetSkinColor to return to.
    DefaultColor = skinColor = body->color;
    // The body's picture alone decides the size; a body without a picture counts as a child.
    IsAdult = body->sprite && body->sprite->Name() == RigPicture::kAdultBody;
    // Each part is set up as it is added, and reads `IsAdult`.
    hands_ = Entity().AddComponent<HandComponent>();
    feet_ = Entity().AddComponent<FootComponent>();
    face_ = Entity().AddComponent<FacialComponent>();
    hair_ = Entity().AddComponent<HairComponent>();
    clothes_ = Entity().AddComponent<ReplacementClothingComponent>();
    Audio = Entity().GetOrAddComponent<AudioSource>();
    PutDragInFront();
    // A character is carried by the point at which the finger took hold of it.
    if (const Ref<ObjectDragRealComponent> drag = GetComponent<ObjectDragRealComponent>()) {
        drag->offsetPos = [] { return InputHelper::GetWorldPoint(); };
    }
    time = blink::FirstWait();
}

// Moves the drag part just in front of the nearest active collider below the root, where a smaller
// z is nearer. Its x and y stay as they are.
void PlayerComponent::PutDragInFront() {
    const NamedReferences& parts = *GetComponent<NamedReferences>();
    const Ref<Object> root = parts.GetObject("root").As<Object>();
    const Ref<Object> drag = parts.GetObject("drag").As<Object>();
    if (!root || !drag) return;
    float nearest = std::numeric_limits<float>::infinity();
    for (const Ref<Collider2D>& part : root->GetComponentsInChildren<Collider2D>(Inactive::kSkip)) {
        nearest = std::min(nearest, part->Entity().Position().z);
    }
    // Still infinite means that no active collider was found, and the drag part keeps its place.
    if (nearest == std::numeric_limits<float>::infinity()) return;
    const Vec3 at = drag->Position();
    drag->SetPosition({at.x, at.y, nearest - kDragInFront});
}

void PlayerComponent::OnUpdate() {
    // A sleeper's clock is not even asked, so it stands still and goes on from the same value
    // after waking.
    if (isSleep || !blink::Due(time)) return;
    // With false the face does not start its own, longer rest; the routine below reopens the eyes.
    face_->ChangeEye(false);
    OpenEyesAfterBlink();
}

Routine PlayerComponent::OpenEyesAfterBlink() {
    co_await Seconds(blink::kShutSeconds);
    // One who fell asleep meanwhile keeps the eyes closed.
    if (!isSleep) face_->RestEyes();
}

void PlayerComponent::Reste() {
    // Stops only a sound started for the seat; one from a held thing plays on.
    if (Audio->IsPlaying() && PlayCase == kSeatCase) Audio->Stop();
    // From here on the blinks run again and the right hand answers again.
    isSleep = false;
    face_->RestAll();
    feet_->Rest();
    face_->SetEffectStop();
    clothes_->Stand();
    NowState = kStanding;
}

void PlayerComponent::SetSleep(bool) {
    face_->SetEffectPlay();
    // With false the eyes are not set to reopen by themselves, as they are after sitting down.
    face_->ChangeEye(false);
    face_->ChangeMouth(FacialComponent::kSleepingMouth);
    NowState = kAsleep;
}

void PlayerComponent::SetSit() {
    // The eyes close for a moment on sitting down, and the face's own timer opens them again.
    face_->ChangeEye(true);
    feet_->ChangeSit();
    clothes_->Sit();
    NowState = kSeated;
}

void PlayerComponent::SetEat(Unit& food) { face_->SetEat(food); }

void PlayerComponent::SetDrag(std::string_view hand) {
    if (IsLeft(hand)) {
        // The arm is straightened before its anchor is placed, since the palm copies the anchor's
        // world position. Picture and sleeve then change together, so that a curved sleeve goes
        // with a holding hand.
        hands_->ResetLeftHandRoot();
        hands_->ResetLeftDrag(IsAdult);
        hands_->ChangeLeftHand(kHolding, IsAdult);
        clothes_->ChangeLeftHandCurve(kCurvedSleeve);
    } else {
        hands_->ResetRightHandRoot();
        hands_->ResetRightDrag(IsAdult);
        hands_->ChangeRightHand(kHolding, IsAdult);
        clothes_->ChangeRightHandCurve(kCurvedSleeve);
    }
}

void PlayerComponent::OverDrag(std::string_view hand) {
    if (IsLeft(hand)) {
        hands_->ResetLeftHandRoot();
        // The same order as in SetDrag, but with the anchor for an empty hand.
        hands_->ResetLeftNone(IsAdult);
        hands_->ChangeLeftHand(kOpen, IsAdult);
        clothes_->ChangeLeftHandCurve(kStraightSleeve);
    } else {
        hands_->ResetRightHandRoot();
        hands_->ResetRightNone(IsAdult);
        hands_->ChangeRightHand(kOpen, IsAdult);
        clothes_->ChangeRightHandCurve(kStraightSleeve);
    }
    // Letting go silences the held thing's sound but not the seat's.
    if (Audio->IsPlaying() && PlayCase == kHeldCase) Audio->Stop();
}

// Shows how a part responds to a thing offered to it and gives back in `act` the way to undo that.
// `act` stays empty for a part with no such response and for a hand that already holds something.
void PlayerComponent::SetDragAction(std::string_view Content, Callback<>& act) {
    // An undo still in here is dropped, not run, so the caller must run it beforehand.
    act = nullptr;
    if (Content == BodyPart::kMouth) {
        face_->OnlySetEatAction(true);
        act = {this, [this] { face_->OnlySetEatAction(false); }};
    } else if (Content == BodyPart::kRightHand) {
        // A full hand already has its holding pose. Giving no undo keeps it from being opened
        // around what it holds.
        if (hands_->HadRightTake()) return;
        hands_->ChangeRightHand(kHolding, IsAdult);
        clothes_->ChangeRightHandCurve(kCurvedSleeve);
        act = {this, [this] {
                   hands_->ChangeRightHand(kOpen, IsAdult);
                   clothes_->ChangeRightHandCurve(kStraightSleeve);
                   // The slot is emptied before the call, so this undo runs at most once, and one
                   // that is set during the call is not lost.
                   if (const Callback<> undo = std::exchange(hands_->ExitRightPlatEvent, nullptr)) undo();
               }};
    } else if (Content == BodyPart::kLeftHand) {
        if (hands_->HadLeftTake()) return;
        hands_->ChangeLeftHand(kHolding, IsAdult);
        clothes_->ChangeLeftHandCurve(kCurvedSleeve);
        act = {this, [this] {
                   hands_->ChangeLeftHand(kOpen, IsAdult);
                   clothes_->ChangeLeftHandCurve(kStraightSleeve);
                   if (const Callback<> undo = std::exchange(hands_->ExitLeftPlatEvent, nullptr)) undo();
               }};
    }
}

void PlayerComponent::ShowSkin(Color color) {
    // Colours the renderers only; keeping `skinColor` in step is up to the callers.
    for (const Ref<SpriteRenderer>& skin : {leftFoot, rightFoot, leftHand, rightHand, body, head}) skin->color = color;
}

void PlayerComponent::ChangeSkinColor(Color color) {
    skinColor = color;
    ShowSkin(color);
    // Another tint before the end starts the wait again.
    seq.Kill();
    seq = tween::NewSequence(this).AppendInterval(kTintSeconds).AppendCallback(std::function<void()>([this] {
        // Without an effects manager only the sparkle is left out; the skin still gets its own
        // colour back.
        if (EffectsManager::Inst)
            EffectsManager::Inst->Play(Effect::kSparkle, body->Entity().Position(), kTintEndScale);
        ResetSkinColor();
    }));
}

void PlayerComponent::ResetSkinColor() {
    skinColor = DefaultColor;
    ShowSkin(DefaultColor);
}

void PlayerComponent::PlayAudio(Ref<AudioClip> Clip, int pCase, bool loop) {
    // Noted so that Reste and OverDrag can tell whether the sound now playing is theirs to stop.
    PlayCase = pCase;
    Audio->Play(Clip, loop);
}

void PlayerComponent::ChangeHairColor(Color color) { hair_->ChangeHairColor(color); }

void PlayerComponent::ChangeHairSprite(std::int64_t HairId) { hair_->ChangeHairSp(HairId); }

void PlayerComponent::MoveAction(Vec3 Point) {
    // Written in full because the member `time`, the blink clock, hides the namespace of that name
    // inside this class.
    if (const auto turn = Swing(Point, rt::time::Delta())) {
        hands_->DragRotate({0, 0, *turn});
        feet_->DragRotate({0, 0, *turn});
    }
}

void PlayerComponent::DragEndWobble(float elapsed) {
    const Ref<HandComponent> arms = GetComponent<HandComponent>();
    if (!arms) {
        log::Error("GetComponent<HandComponent>() == null");
        return;
    }
    // Ends in the exact rest pose, which also returns the palms to their holding anchors.
    if (elapsed >= kWobbleSeconds) {
        arms->RestDrag(IsAdult);
        feet_->RestDrag();
        return;
    }
    // The sign flips halfway, so the limbs swing out and come back. Unlike a monster's, both arms
    // and both legs take part.
    const float step = (elapsed < kWobbleSeconds / 2 ? 1 : -1) * kWobbleDegreesPerSecond * rt::time::Delta();
    arms->DragEndAction({0, 0, step});
    feet_->DragEndAction({0, 0, step});
}

}  // namespace rt
