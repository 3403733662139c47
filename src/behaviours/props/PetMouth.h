#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace rt {

/// A pet's mouth: food let go over it glides in, shrinking, and is gone. It opens and shuts through the `PetHead`
/// on the same object.
class PetMouth final : public Component {
public:
    static constexpr float kEatingSeconds = 0.5f;
    static constexpr float kEffectSeconds = 1;

    Ref<Object> mouth;  ///< Where the food goes.
    Ref<Object> effct;  ///< Shown for a moment while it eats.

    void Fields(FieldVisitor& field) override {
        field("mouth", mouth);
        field("effct", effct);
    }

    void OpenMouth();
    void CloseMouth();
    /// The food glides into the mouth in `kEatingSeconds`, its picture shrinking, and is then removed from the room
    /// with its picture at its own size again; then the mouth shuts. What the mouth was still eating goes down first.
    void Eat(Object& food);
    /// Runs `updateAct` once a frame for `waitTime` seconds, then `Act`.
    void UpdateTimeCase(float waitTime, std::function<void()> Act, std::function<void()> updateAct);
    /// Swallows at once what is on its way in, as when the room is left.
    void FinishEating();

private:
    void OnCreate() override;
    /// A pet put away while eating leaves the food's picture at its own size.
    void OnDisable() override;
    Routine Run(float waitTime, std::function<void()> Act, std::function<void()> updateAct);
    Routine HideEffectLater();

    Ref<Object> food_, foodSprite_;
    Routine eating_;
};

}  // namespace rt
