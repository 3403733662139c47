#include "engine/ui/Control.h"

#include "engine/ui/Canvas.h"

namespace rt {

bool Control::IsInteractable() const {
    for (Ref<Object> object = Entity(); object; object = object->Parent()) {
        const auto group = object->GetComponent<CanvasGroup>();
        if (group && group->IsEnabled() && !group->interactable) return false;
    }
    return interactable;
}

}  // namespace rt
