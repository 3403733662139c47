#include "interaction/drag/ObjectMoveFunctionDetection.h"

namespace rt {

bool ObjectMoveFunctionDetection::OnExecute(Unit& unit, InputState state) {
    if (state != InputState::kDrag) return false;
    // The feedback given to another unit is not this one's to undo: it is forgotten.
    if (Dunit != Ref(unit)) {
        Act = nullptr;
        Dunit = unit;
    }
    return false;
}

}  // namespace rt
