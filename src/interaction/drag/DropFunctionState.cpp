// The drop's questions to the function state of the units that it moves and lands on.
#include "functions/cases/Case.h"
#include "functions/cases/FunctionCompent.h"
#include "interaction/drag/ObjectLayDownComponent.h"

namespace rt {

bool ObjectDragRealComponent::ClearStayMark() {
    const Ref<FunctionCompent> function = GetComponent<FunctionCompent>();
    if (!function || !function->IsStay) return false;
    function->IsStay = false;
    return true;
}

bool ObjectLayDownComponent::IsClothesHanger(const Unit& target) {
    const Ref<FunctionCompent> function = target.GetComponent<FunctionCompent>();
    return function && function->HadCase(Case::kClothesHanger);
}

}  // namespace rt
