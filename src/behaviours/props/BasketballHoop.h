#pragma once

#include <utility>
#include <vector>

#include "engine/anim/Tween.h"
#include "framework/core/BaseBehaviour.h"
#include "framework/units/Unit.h"
#include "interaction/surfaces/PlatformComponent.h"

namespace rt {

/// A basketball hoop: a ball laid in it rolls round the rim, drops through the net and falls out below.
class BasketballHoop final : public BaseBehaviour {
public:
    Ref<PlatformComponent> platformComponent;  ///< The hoop.

    void Fields(FieldVisitor& field) override { field("platformComponent", platformComponent); }

    void AddToPlatform(Unit& ball, PlatformComponent& hoop);
    /// A ball taken out of the hoop before it has fallen through stays where the player puts it.
    void RemoveByPlatform(Unit& ball, PlatformComponent& hoop);

private:
    std::vector<std::pair<Ref<Unit>, Sequence>> throws_;  ///< Balls on their way through the net.

    void OnCreate() override;
    /// Forgets the ball's throw; false when it had none.
    bool EndThrow(const Unit& ball);
};

}  // namespace rt
