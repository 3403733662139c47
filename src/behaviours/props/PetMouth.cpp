/*
 * Moves food into a pet's mouth over a short timed routine, then removes it and shuts the mouth.
 * `food_`, `foodSprite_` and `eating_` describe the one meal in progress; `FinishEating` ends it,
 * whether the time runs out, new food arrives or a caller asks for it.
 */
#include "behaviours/props/PetMouth.h"

#include <utility>

#include "behaviours/props/PetHead.h"
#include "engine/core/Time.h"
#include "framework/assets/NamedReferences.h"
#include "framework/units/UnitManager.h"

namespace rt {

void PetMouth::OnCreate() {
    if (effct) effct->SetActive(false);
}

void PetMouth::OnDisable() {
    // The food is only let go here, not removed, and the mouth is not shut.
    food_ = nullptr;
    if (const Ref<Object> sprite = std::exchange(foodSprite_, nullptr)) sprite->SetLocalScale(Vec3(1));
}

void PetMouth::OpenMouth() {
    if (const Ref<PetHead> head = GetComponent<PetHead>()) head->OpenMouth();
}

void PetMouth::CloseMouth() {
    if (const Ref<PetHead> head = GetComponent<PetHead>()) head->CloseMouth();
}

void PetMouth::Eat(Object& food) {
    // Must come before the fields are overwritten below, or the earlier food would never be
    // removed or regain its size.
    FinishEating();
    if (effct) {
        effct->SetActive(true);
        HideEffectLater();
    }
    const Vec3 target = mouth ? mouth->Position() : Entity().Position();
    const Vec3 way = target - food.Position();
    const Ref<NamedReferences> parts = food.GetComponent<NamedReferences>();
    food_ = food;
    foodSprite_ = parts ? parts->GetObject("sprite").As<Object>() : nullptr;
    // Twice the way a second brings it to the mouth in the half second.
    eating_ = Run(
        kEatingSeconds, [this] { FinishEating(); },
        [this, way] {
            const float step = time::Delta();
            // For a way of 3 units the food moves at 6 units a second, covering 3 in 0.5 seconds.
            // The picture meanwhile loses about 0.5 of its scale on each axis.
            if (food_) food_->SetPosition(food_->Position() + way * 2.0f * step);
            if (foodSprite_) foodSprite_->SetLocalScale(foodSprite_->LocalScale() - Vec3(step));
        });
}

void PetMouth::FinishEating() {
    eating_.Stop();
    // Emptying the fields first makes a second call harmless: it finds no food and returns before
    // removing anything or shutting the mouth.
    const Ref<Object> food = std::exchange(food_, nullptr);
    const Ref<Object> sprite = std::exchange(foodSprite_, nullptr);
    if (!food) return;
    // The food goes back to its pool, and comes out of it at its own size.
    if (sprite) sprite->SetLocalScale(Vec3(1));
    if (UnitManager::Inst) UnitManager::Inst->Remove(food->EngineId());
    CloseMouth();
}

void PetMouth::UpdateTimeCase(float waitTime, std::function<void()> Act, std::function<void()> updateAct) {
    Run(waitTime, std::move(Act), std::move(updateAct));
}

Routine PetMouth::Run(float waitTime, std::function<void()> Act, std::function<void()> updateAct) {
    // The time is checked before each step, so the number of updates rounds up: 0.5 seconds at 0.2
    // a frame gives three. A wait of zero or less skips the updates and runs `Act` at once.
    while (waitTime > 0) {
        if (updateAct) updateAct();
        waitTime -= time::Delta();
        co_await NextFrame();
    }
    if (Act) Act();
}

Routine PetMouth::HideEffectLater() {
    co_await Seconds(kEffectSeconds);
    if (effct) effct->SetActive(false);
}

}  // namespace rt
