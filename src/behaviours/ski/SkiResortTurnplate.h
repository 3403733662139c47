#pragma once

#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "framework/core/BaseBehaviour.h"

namespace rt {

class SkiLift;

/// A chair lift's station: while it runs, its chairs go up the left path and come back down the right one, and its
/// wheels turn. The chairs are those under its child "Platform".
class SkiResortTurnplate final : public BaseBehaviour {
public:
    static constexpr std::int64_t kAssetId = 5004;

    std::vector<Ref<Object>> leftPos, rightPos;   ///< The waypoints of each path, in travel order.
    std::vector<Ref<SkeletonAnimation>> effects;  ///< The machinery.

    void Fields(FieldVisitor& field) override {
        field("leftPos", leftPos);
        field("rightPos", rightPos);
        field("effects", effects);
    }

    /// Starts the wheels and sends every chair on towards its waypoint.
    void PlayEffect();
    /// Stops the wheels and every chair where it is.
    void StopEffect();
    /// The chairs, or none without a "Platform".
    std::vector<Ref<SkiLift>> Chairs();

private:
    static constexpr std::string_view kRunning = "animation";

    /// Where a chair goes once it has reached a waypoint; also run once as it starts.
    void Next(SkiLift& chair);

    void OnStart() override { StopEffect(); }
};

}  // namespace rt
