/*
 * Runs a station's machinery and routes its chairs. PlayEffect gives each chair a callback to
 * Next, which reads the chair's path and waypoint number and sets its next target; StopEffect
 * drops those callbacks through Stop until the next PlayEffect.
 */
#include "behaviours/ski/SkiResortTurnplate.h"

#include "behaviours/ski/SkiLift.h"

namespace rt {

std::vector<Ref<SkiLift>> SkiResortTurnplate::Chairs() {
    const Ref<Object> platform = Entity().Find("Platform");
    if (!platform) return {};
    return platform->GetComponentsInChildren<SkiLift>(Inactive::kInclude);
}

void SkiResortTurnplate::PlayEffect() {
    for (const Ref<SkeletonAnimation>& machine : effects) {
        if (machine) machine->SetAnimation(0, kRunning, true);
    }
    for (const Ref<SkiLift>& chair : Chairs()) {
        // SetCallBack also runs the callback at once, and that first run is what sets the chair
        // moving.
        chair->SetCallBack({this, [this, chair] {
                                if (chair) Next(*chair);
                            }});
    }
}

void SkiResortTurnplate::Next(SkiLift& chair) {
    // A chair set to head for no waypoint at all stays where it is.
    if (chair.startId < 1) return;
    Ref<Object> target;
    if (chair.dir == Dir::LeftDir) {
        // startId counts from 1: with three left points, 3 picks index 2, while 4 means the path
        // is done. LeftToRight then sets startId back to 1, which matches the front of the right
        // path.
        if (chair.startId > static_cast<int>(leftPos.size())) {
            chair.LeftToRight();
            target = rightPos.empty() ? nullptr : rightPos.front();
        } else {
            target = leftPos[chair.startId - 1];
        }
    } else {
        if (chair.startId > static_cast<int>(rightPos.size())) {
            chair.RightToLeft();
            target = leftPos.empty() ? nullptr : leftPos.front();
        } else {
            target = rightPos[chair.startId - 1];
        }
    }
    if (!target) return;
    chair.SetDirection(target->Position());
    chair.isOpen = true;
}

void SkiResortTurnplate::StopEffect() {
    for (const Ref<SkeletonAnimation>& machine : effects) {
        if (machine) machine->SetEmptyAnimation(0, 0);
    }
    for (const Ref<SkiLift>& chair : Chairs()) chair->Stop();
}

}  // namespace rt
