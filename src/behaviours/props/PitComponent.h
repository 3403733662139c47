#pragma once

#include <vector>

#include "behaviours/props/Pit.h"
#include "engine/physics/Collider2D.h"
#include "framework/core/BaseBehaviour.h"

namespace rt {

class TouchEvent;

/// The garden's bed of planting pits: a seed held over an empty pit is planted there at once, and a shovel held
/// over a pit digs it out or fills it in.
class PitComponent final : public BaseBehaviour {
public:
    /// What a unit of this item type does over a pit, it does as a shovel.
    static constexpr int kShovelType = 24;

    std::vector<Ref<Pit>> pits;
    std::vector<Ref<Collider2D>> colliders;  ///< The collider of each pit's surface, in the order of `pits`.
    Ref<TouchEvent> touchEvent;

    void Fields(FieldVisitor& field) override {
        field("pits", pits);
        field("colliders", colliders);
    }

private:
    bool started_ = false;

    void OnUpdate() override;
    /// The pits as the room left them: a seedling that was never watered is gone, and a plant grows on.
    void StartGarden();
    void PlantOrDig();
};

}  // namespace rt
