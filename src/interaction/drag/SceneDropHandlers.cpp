// The scene-wide drop handlers that a default drop asks before it lays the unit down. The function system's belongs
// above the drop, so the drop reaches them from this file alone.
#include "functions/synthesis/SynthesisAction.h"
#include "interaction/drag/ObjectLayDownComponent.h"
#include "interaction/dress/ReplacementClothingDetection.h"

namespace rt {

bool ObjectLayDownComponent::ConsumedBySceneHandlers() {
    if (!HadStart || !unit) return false;
    // First the clothes hangers', then the function system's.
    if (ReplacementClothingDetection::Inst &&
        ReplacementClothingDetection::Inst->OnExecute(*unit, InputState::kDragEnd))
        return true;
    return SynthesisAction::Inst && SynthesisAction::Inst->OnExecute(*unit, InputState::kDragEnd);
}

}  // namespace rt
