// The waste bin is a prop, above the garments' drop: a garment let go into it is not folded first.
#include "behaviours/props/TrashRecycling.h"
#include "interaction/dress/FoldDetection.h"
#include "interaction/surfaces/PlatformComponent.h"

namespace rt {

bool FoldDetection::InWasteBin(const PlatformComponent& surface) {
    return static_cast<bool>(surface.Entity().GetComponentInParent<TrashRecycling>());
}

}  // namespace rt
