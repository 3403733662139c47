// Cases that pour, drip and tilt while their unit is dragged, and come back to rest at every other moment. `Drag`
// runs every dragged frame, so each sets its angle only when it differs and starts a drop only when none falls.
#include "functions/cases/Case.h"
#include "functions/cases/FunctionRule.h"
#include "functions/interpreters/OwnCases.h"
#include "interaction/characters/PlayerComponent.h"

namespace rt::own {
namespace {

/// The angle that a poured or dripping thing is held at, and that of a tilt the other way.
constexpr float kPourAngle = 30, kOtherWay = -30;
/// The parameter field that turns the pour the other way.
constexpr std::size_t kDirectionField = 1;
constexpr int kTurnOtherWay = 1;

void TurnTo(FunctionCompent& state, float angle) {
    if (state.RotateAngle() != angle) state.SetRotateAngle(angle);
}

/// One field pours one way; a second field of 1 the other way; anything else keeps the angle it has.
float PourAngle(const std::vector<std::string>& fields, float current) {
    if (fields.size() == 1) return kPourAngle;
    if (fields.size() > kDirectionField && ParseInt(fields[kDirectionField]) == kTurnOtherWay) return kOtherWay;
    return current;
}

void DyeHair(Color colour, Object& character) {
    if (const Ref<PlayerComponent> player = character.GetComponent<PlayerComponent>()) player->ChangeHairColor(colour);
}

/// Away from the drag: no longer busy, upright, and its effect stopped, in that order.
void StopPlaying(FunctionCompent& state) {
    state.SetIsPlayingOwn(false);
    state.SetRotateAngle(0);
    state.SetEffectStop();
}

/// A drop of the dye that splashes on the first hair it meets and gives it its colour.
void Drip(FunctionCompent& state) { state.SetWaterPlay(&FunctionRule::PlaySkeleton, &DyeHair); }

}  // namespace

void PourWithoutSplash(const Touch& touch) {
    FunctionCompent& state = touch.State();
    if (!touch.Is(TriggerType::kDrag)) {
        state.SetRotateAngle(0);
        state.SetIsPlayingOwn(false);
        return state.SetEffectStop();
    }
    TurnTo(state, PourAngle(Fields(touch.Parameter(Case::kPourWithoutSplash)), state.RotateAngle()));
    if (state.IsDrippy) return;
    state.SetWaterPlay(nullptr, [](Color, Object&) {});
    state.SetEffectPlay(0, true);
}

void DripHairColour(const Touch& touch) {
    FunctionCompent& state = touch.State();
    if (!touch.Is(TriggerType::kDrag)) return state.SetRotateAngle(0);
    TurnTo(state, kPourAngle);
    if (!state.IsDrippy) Drip(state);
}

void TiltWithEffect(const Touch& touch) {
    FunctionCompent& state = touch.State();
    if (!touch.Is(TriggerType::kDrag)) return StopPlaying(state);
    TurnTo(state, kPourAngle);
    if (state.IsPlayingOwn()) return;
    state.SetIsPlayingOwn(true);
    state.SetEffectPlay(0, true);
}

void DripHairColourWithEffect(const Touch& touch) {
    FunctionCompent& state = touch.State();
    if (!touch.Is(TriggerType::kDrag)) return StopPlaying(state);
    TurnTo(state, kPourAngle);
    if (state.IsDrippy) return;
    Drip(state);
    state.SetIsPlayingOwn(true);
    state.SetEffectPlay(0, true);
}

void TiltWithParticles(const Touch& touch) {
    FunctionCompent& state = touch.State();
    if (!touch.Is(TriggerType::kDrag)) {
        state.SetRotateAngle(0);
        return state.StopPartical();
    }
    if (state.RotateAngle() == kOtherWay) return;
    state.SetRotateAngle(kOtherWay);
    state.PlayPartical();
}

}  // namespace rt::own
