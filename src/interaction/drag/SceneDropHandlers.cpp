// The scene-wide drop handlers that a default drop asks before it lays the unit down. They belong to the function
// system, above the drop, so the drop reaches them from this file alone.
#include "functions/synthesis/SynthesisAction.h"
#include "interaction/drag/ObjectLayDownComponent.h"

namespace rt {

bool ObjectLayDownComponent::ConsumedBySceneHandlers() {
    if (!HadStart || !unit) return false;
    return SynthesisAction::Inst && SynthesisAction::Inst->OnExecute(*unit, InputState::kDragEnd);
}

}  // namespace rt
