/*
 * Moves the map's drifting things by a fixed step per update: both kinds turn the holder given to
 * them, and the leaf also bobs between random heights.
 */
#include "framework/mainmap/Drifters.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace rt {

void FlyComponent::OnUpdate() {
    if (!playing) return;
    // Wraps at a full turn: 359.95 plus 0.1 gives 0.05, so the angle stays small and keeps its
    // precision.
    parentAngle = std::fmod(parentAngle + kDegreesPerFrame, 360.0f);
    if (parent) parent->SetLocalEulerAngles({0, 0, parentAngle});
}

void LeafComponent::PlayLeaf() {
    runing = true;
    currentHeight = Entity().LocalPosition().y;
    log::Debug("zzzzzzz{}", Entity().LocalPosition().x);
}

void LeafComponent::OnUpdate() {
    if (!runing) return;
    parentAngle = std::fmod(parentAngle + kDegreesPerFrame, 360.0f);
    if (isUp) {
        currentHeight += kRisePerFrame;
        if (currentHeight >= tartgetHeight) tartgetHeight = random::Range(minVal, maxVal);
    } else {
        currentHeight -= kRisePerFrame;
        if (currentHeight <= tartgetHeight) tartgetHeight = random::Range(minVal, maxVal);
    }
    // Worked out afresh after a new target: rising at 25, a target of 24.3 turns it down, while
    // 25.6 lets it climb on.
    isUp = tartgetHeight >= currentHeight;
    const Vec3 at = Entity().LocalPosition();
    Entity().SetLocalPosition({at.x, currentHeight, at.z});
    if (parent) parent->SetLocalEulerAngles({0, 0, parentAngle});
}

}  // namespace rt
