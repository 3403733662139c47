/*
 * Plays named animation states by sampling their curves and writing the results to the objects
 * that the curves name. An enabled animator is listed with the stepper of the animation phase;
 * Advance adds the time, finds the current state and applies its curves. The chosen state is kept
 * as a name and looked up in the data when needed, and an empty name stands for the data's default
 * state.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cstdint>

#include "engine/anim/Stepper.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Loading.h"
#include "engine/scene/Object.h"

namespace rt {
namespace {

using Animators = Stepper<Animator, Phase::kAnimation>;

// Writes only the values that the sample holds. Position and scale keep the object's z, and a turn
// changes just the z angle.
void Apply(const CurveSample& sample, Object& object) {
    if (sample.move) object.SetLocalPosition({*sample.move, object.LocalPosition().z});
    if (sample.turn) object.SetLocalEulerAngles({Vec2(object.LocalEulerAngles()), *sample.turn});
    if (sample.scale) object.SetLocalScale({*sample.scale, object.LocalScale().z});
    if (const auto renderer = object.GetComponent<SpriteRenderer>()) {
        if (sample.color) renderer->color = *sample.color;
        // Follows the colour, which would otherwise overwrite the alpha.
        if (sample.alpha) renderer->color.a = *sample.alpha;
        if (sample.picture) renderer->sprite = *sample.picture;
    }
    // Comes last, since it can run game code that changes the object.
    if (sample.visible) object.SetActive(*sample.visible != 0);
}

}  // namespace

void AnimatorData::State::Fields(FieldVisitor& field) {
    Animation::Fields(field);
    field("loop", loop);
}

void AnimatorData::Fields(FieldVisitor& field) {
    field("defaultState", defaultState_);
    field("states", states_);
    for (const State& state : states_) {
        // The lookup returns the first match, so a second state of the same name finds the first
        // one's address instead of its own and is refused.
        if (FindState(state.name) != &state) throw ContentError("repeated state \"" + state.name + '"');
    }
    if (!defaultState_.empty() && !DefaultState())
        throw ContentError("defaultState: no state \"" + defaultState_ + '"');
}

const AnimatorData::State* AnimatorData::FindState(std::string_view name) const {
    const auto found = std::ranges::find(states_, name, &State::name);
    return found == states_.end() ? nullptr : &*found;
}

const AnimatorData::State* AnimatorData::DefaultState() const {
    return defaultState_.empty() && !states_.empty() ? &states_.front() : FindState(defaultState_);
}

void Animator::Fields(FieldVisitor& field) {
    field("data", data);
    field("speed", speed);
}

void Animator::OnEnable() { Service<Animators>().Add(*this); }
void Animator::OnDisable() { Service<Animators>().Remove(*this); }

int Animator::NameHash(std::string_view name) {
    std::uint32_t hash = 2166136261u;  // FNV-1a
    for (const unsigned char byte : name) hash = (hash ^ byte) * 16777619u;
    // Dropping one bit makes the result fit a non-negative int: an empty name gives 2166136261 >>
    // 1 = 1083068130.
    return static_cast<int>(hash >> 1);
}

void Animator::Play(std::string_view state) {
    const AnimatorData::State* next = data ? data->FindState(state) : nullptr;
    if (!next) return log::Error("the animator of {} has no state \"{}\"", Entity().Name(), state);
    // Leaves before the reset, so asking every frame for the state already playing does not
    // restart it.
    if (next == CurrentState()) return;
    chosen_ = state;
    played_ = 0;
    settled_ = false;
}

const AnimatorData::State* Animator::CurrentState() const {
    if (!data) return nullptr;
    return chosen_.empty() ? data->DefaultState() : data->FindState(chosen_);
}

std::string Animator::StateName() const {
    const AnimatorData::State* state = CurrentState();
    return state ? state->name : "";
}

float Animator::NormalizedTime() const {
    const AnimatorData::State* state = CurrentState();
    return state ? static_cast<float>(state->RoundsAfter(played_)) : 0;
}

void Animator::Advance(float seconds) {
    const AnimatorData::State* state = CurrentState();
    if (!state) return;
    // A negative speed counts as 0. Time is added even after the state has settled.
    played_ += seconds * std::max(speed, 0.0f);
    if (settled_) return;
    // Set before the curves are applied: this frame still writes the final pose and later ones
    // leave the objects alone. A Play that game code calls during the loop can then clear the flag
    // without its being set again.
    settled_ = !state->loop && state->RoundsAfter(played_) >= 1;

    const float time = state->TimeAfter(played_, state->loop);
    for (const Curve& curve : state->curves) {
        if (!IsAlive()) return;  // Showing or hiding an object runs game code.
        if (const auto target = Entity().Find(curve.target)) Apply(curve.Sample(time, state->seconds), *target);
    }
}

}  // namespace rt
