#pragma once

#include <vector>

#include "framework/core/BaseBehaviour.h"

namespace rt {

class SkiLift;

/// Chairs far off in the scenery, which go round one loop of waypoints for ever, slowly. The chairs are those under
/// its own object.
class SkiResortTurnplateBack final : public BaseBehaviour {
public:
    static constexpr float kSpeed = 0.2f;

    std::vector<Ref<Object>> points;  ///< One closed loop, in travel order.

    void Fields(FieldVisitor& field) override { field("points", points); }

private:
    void Next(SkiLift& chair);

    void OnStart() override;
};

}  // namespace rt
