#pragma once

#include <map>
#include <utility>

#include "engine/scene/Object.h"

namespace rt {

/// Where each unit that bobs in the water rests, by its object id: the object and its local height there.
using RestHeights = std::map<int, std::pair<Ref<Object>, float>>;

/// Puts every bobbing unit back at its rest height, so that a room left mid-bob is kept with them at rest rather
/// than a little higher at every visit.
inline void PutAtRest(const RestHeights& heights) {
    for (const auto& [key, rest] : heights) {
        const auto& [unit, y] = rest;
        if (!unit) continue;
        Vec3 at = unit->LocalPosition();
        at.y = y;
        unit->SetLocalPosition(at);
    }
}

}  // namespace rt
