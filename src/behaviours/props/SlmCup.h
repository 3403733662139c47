#pragma once

#include <cstdint>

#include "framework/core/BaseBehaviour.h"
#include "framework/units/Unit.h"

namespace rt {

class PlatformComponent;

/// A cup beside the magic bed. The cups count together what they hold of their targets; with two, the bed turns
/// magic, and taking one out turns it back.
class SlmCup final : public BaseBehaviour {
public:
    Ref<PlatformComponent> platformComponent;
    std::int64_t targetId = 0;

    /// Targets held by all cups; back to 0 whenever a cup goes.
    static int& AllCount();
    static constexpr int MaxCount = 2;

    void Fields(FieldVisitor& field) override {
        field("platformComponent", platformComponent);
        field("targetId", targetId);
    }

    void OnAdd(Unit& laid, PlatformComponent&);
    void OnRemove(Unit& taken, PlatformComponent&);

private:
    void OnCreate() override;
    void OnDestroy() override { AllCount() = 0; }
};

}  // namespace rt
