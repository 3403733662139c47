#include "behaviours/ski/SkiResortTurnplateBack.h"

#include "behaviours/ski/SkiLift.h"

namespace rt {

void SkiResortTurnplateBack::OnStart() {
    for (const Ref<SkiLift>& chair : Entity().GetComponentsInChildren<SkiLift>(Inactive::kInclude)) {
        chair->SetCallBack({this, [this, chair] {
                                if (chair) Next(*chair);
                            }});
    }
}

void SkiResortTurnplateBack::Next(SkiLift& chair) {
    if (chair.startId > static_cast<int>(points.size())) chair.startId = 1;
    // A chair set to head for no waypoint at all, or a loop without points, leaves the chair where it is.
    if (chair.startId < 1 || chair.startId > static_cast<int>(points.size()) || !points[chair.startId - 1]) return;
    chair.speed = kSpeed;
    chair.SetDirection(points[chair.startId - 1]->Position());
    chair.isOpen = true;
}

}  // namespace rt
