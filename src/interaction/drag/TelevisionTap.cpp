// A tap on the television switches its screen: the screen belongs to the function system, above the drag.
#include "functions/devices/FunctionPlay.h"
#include "interaction/drag/ObjectDragRealComponent.h"

namespace rt {

void ObjectDragRealComponent::SwitchTelevision() {
    if (const Ref<FunctionPlay> screen = GetComponent<FunctionPlay>()) screen->SetPlaySp();
}

}  // namespace rt
