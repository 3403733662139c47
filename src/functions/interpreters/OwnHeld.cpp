// Cases of a unit while it is held: it turns, sounds, changes its picture, sprays, fills, or becomes another unit
// in the finger.
#include "engine/anim/Tween.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/fx/FxNames.h"
#include "framework/units/UnitManager.h"
#include "functions/cases/Case.h"
#include "functions/cases/FunctionManager.h"
#include "functions/cases/FunctionRule.h"
#include "functions/interpreters/OwnCases.h"
#include "interaction/drag/OperationUnitComponent.h"
#include "interaction/touch/MouseEvent.h"
#include "interaction/touch/TouchEvent.h"

namespace rt::own {
namespace {

// Time for the turn at the start of a drag; the way back is immediate.
constexpr float kTurnSeconds = 0.5f;

/// An item that tips its picture over while it sounds, and one whose effect replays in rounds.
constexpr std::int64_t kTippingItem = 1238, kRoundsItem = 1339;
// Set as the picture's z angle during a drag and put back to 0 at its end.
constexpr float kTipDegrees = 45;
// Passed to `SetEffectPlay` for the rounds item; other items pass 0.
constexpr float kRoundSeconds = 3;

/// The field of the second case's parameter that names the picture a held item goes back to.
constexpr std::size_t kRestPictureCase = 1, kRestPictureField = 2;

constexpr float kSpraySeconds = 5;

/// The parameter of a swap that only puffs.
constexpr std::int64_t kPuffOnly = 0;

// Sets the angle instead of adding to it, so tipping twice still leaves the picture at the same
// tilt. A unit that lists no "sprite" part is left as it is.
void TipPicture(const Object& unit, float degrees) {
    if (const Ref<Object> picture = PartOf(unit, "sprite")) picture->SetEulerAngles({0, 0, degrees});
}

// Changes the first sprite renderer found under the unit and nothing else: the unit keeps its own
// asset id, which is why `RestPicture` can fall back on it.
void ShowAssetPicture(const Object& unit, std::int64_t assetId) {
    const Ref<SpriteRenderer> renderer = unit.GetComponentInChildren<SpriteRenderer>();
    if (renderer) renderer->sprite = UnitManager::Inst->GetUnitSprit(assetId);
}

/// The asset whose picture a held item shows again when it is let go.
std::int64_t RestPicture(const Touch& touch) {
    // Both indices count from zero, so this reads the third field of the second such case. If that
    // parameter is "10&20&30", the item goes back to picture 30.
    const std::optional<std::string> parameter = touch.State().GetCaseType(Case::kPictureWhileHeld, kRestPictureCase);
    const std::vector<std::string> fields = parameter ? Fields(*parameter) : std::vector<std::string>{};
    const std::optional<std::int64_t> named =
        fields.size() > kRestPictureField ? ParseInt64(fields[kRestPictureField]) : std::nullopt;
    // With no second case, fewer than three fields or a field that is no number, the unit's own
    // asset supplies the picture.
    return named.value_or(AssetIdOf(touch.target));
}

/// The new unit takes over the finger's press and is the one being dragged.
void HandTheFingerTo(Unit& unit) {
    // Throws when the unit lists no "drag" part. This comes before the press is passed on, so the
    // drag state is not left half handed over.
    Object& drag = NeededPart(unit.Entity(), "drag");
    if (const Ref<MouseEvent> relay = drag.GetComponent<MouseEvent>()) relay->MouseDown();
    TouchEvent::Inst->HandToDrag(drag);
    OperationUnitComponent::Inst->unit = unit;
}

}  // namespace

void TurnWhileHeld(const Touch& touch) {
    if (touch.Is(TriggerType::kDragBegin)) {
        // A parameter of "30" turns the unit to -30 degrees about z. Text that is no number throws
        // here, before any tween starts.
        const int degrees = WholeNumber(touch.Parameter(Case::kTurnWhileHeld), Case::kTurnWhileHeld);
        tween::LocalRotate(touch.target, {0, 0, -degrees}, kTurnSeconds);
    } else if (touch.Is(TriggerType::kDragEnd)) {
        // The tween has to go first: if the item is let go within the half second, a tween still
        // running would turn it away from the rest rotation again.
        tween::Kill(touch.target);
        touch.target.SetLocalRotation(kNoRotation);
    }
}

void SoundWhileHeld(const Touch& touch) {
    FunctionCompent& state = touch.State();
    // The same parameter decides whether the tipping item's music loops and what the end of the
    // drag passes to `SetEffectToggle`.
    const bool loop = IsLooping(touch.Parameter(Case::kSoundWhileHeld));
    const std::int64_t asset = AssetIdOf(touch.target);
    switch (touch.moment) {
        case TriggerType::kDrag:
            // The tipping item gets its tilt and `MusicWait` on top of the sound and effect that
            // the other items also play.
            if (asset == kTippingItem) {
                TipPicture(touch.target, kTipDegrees);
                state.MusicWait(Case::kSoundWhileHeld, loop);
            }
            state.PlayMusic(false, Case::kSoundWhileHeld);
            state.SetEffectPlay(asset == kRoundsItem ? kRoundSeconds : 0, true);
            return;
        case TriggerType::kDragEnd:
            if (asset == kTippingItem) TipPicture(touch.target, 0);
            return state.SetEffectToggle(loop, 0);
        case TriggerType::kUp:
            // Only the tap looks at the busy flag. Once a tap has set it, later taps do nothing
            // until the flag is cleared elsewhere, while drags still play.
            if (state.IsPlayingOwn()) return;
            state.SetIsPlayingOwn(true);
            state.PlayMusic(false, Case::kSoundWhileHeld);
            return state.SetEffectPlay(0, false);
        default: return;
    }
}

void PictureWhileHeld(const Touch& touch) {
    FunctionCompent& state = touch.State();
    if (touch.Is(TriggerType::kDrag)) {
        // The flag means that the held picture is already showing, so further drag moments do not
        // load it again.
        if (state.IsPlayingOwn()) return;
        const std::optional<std::int64_t> held = ParseInt64(touch.Parameter(Case::kPictureWhileHeld));
        // Without a readable asset number the picture and the flag both stay as they were.
        if (!held) return;
        ShowAssetPicture(touch.target, *held);
        state.SetIsPlayingOwn(true);
    } else if (touch.Is(TriggerType::kDragEnd)) {
        // Runs whether or not the held picture was shown, and clears the flag so that the next
        // drag can show it again.
        ShowAssetPicture(touch.target, RestPicture(touch));
        state.SetIsPlayingOwn(false);
    }
}

void Spray(const Touch& touch) {
    FunctionCompent& state = touch.State();
    // The flag stands for a spray in progress: it keeps further drag moments from starting a
    // second wait during the same hold.
    if (touch.Is(TriggerType::kDrag) && !state.IsPlayingOwn()) {
        state.SetIsPlayingOwn(true);
        state.WaitPenwu(kSpraySeconds);
    } else if (touch.Is(TriggerType::kDragEnd) && state.IsPlayingOwn()) {
        state.SetIsPlayingOwn(false);
    }
}

void FullWhileHeld(const Touch& touch) {
    // The item counts as full just for the length of the hold; letting go empties it, whatever the
    // flag was before.
    if (touch.Is(TriggerType::kDrag)) touch.State().IsFull = true;
    if (touch.Is(TriggerType::kDragEnd)) touch.State().IsFull = false;
}

void SwapWhileHeld(const Touch& touch) {
    FunctionCompent& state = touch.State();
    if (!touch.Is(TriggerType::kDrag) || state.IsPlayingOwn()) return;
    // Raised before anything else happens, so that further drag moments do not start a second swap
    // or puff.
    state.SetIsPlayingOwn(true);
    const std::int64_t swapTo = AssetNumber(touch.Parameter(Case::kSwapWhileHeld), Case::kSwapWhileHeld);
    const Vec3 at = touch.target.Position();
    // A parameter of "0" ends here with the puff alone: the unit stays in the finger and its flag
    // stays up. A unit without the case reads as "0" as well.
    if (swapTo == kPuffOnly) return FunctionRule::PlaySkeletonById(Effect::kSwapPuff, at, 1);

    const Ref<Unit> old = UnitManager::Inst->Get(touch.target.EngineId());
    if (!old) return;
    // The new unit is made before the old one is removed, so if none can be made the old one stays
    // in place.
    const Ref<Unit> swapped = UnitManager::Inst->Create(swapTo);
    if (!swapped) return;
    // Parent and sibling index are read from the old unit, so this must come before `Remove`. An
    // old unit at index 3 puts the new one at 4, right behind it.
    swapped->Entity().SetParent(old->Entity().Parent());
    swapped->Entity().SetSiblingIndex(old->Entity().SiblingIndex() + 1);
    UnitManager::Inst->Remove(*old);
    swapped->Init(true);
    // Function state is set up here only if `Init` has left the unit without it, so that it is not
    // set up twice.
    if (!swapped->GetComponent<FunctionCompent>() && FunctionManager::Inst) FunctionManager::Inst->InstanGame(*swapped);
    swapped->SetPosition(at);
    // Comes after the unit is initialised and placed, so that the drag goes on from where the old
    // unit was.
    HandTheFingerTo(*swapped);
    state.SetIsPlayingOwn(false);
    FunctionRule::PlaySkeletonById(Effect::kSwapPuff, swapped->Position(), 1);
}

}  // namespace rt::own
