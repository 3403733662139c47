#include "functions/devices/MustonComponent.h"

#include "interaction/touch/MouseEvent.h"

namespace rt {

void MustonComponent::SetAwake(std::function<void(Object&)> action) {
    Act = std::move(action);
    Entity().GetOrAddComponent<MouseEvent>().onDownEvent = {Ref(*this), [this](Object& pressed) { ListenOn(pressed); }};
}

void MustonComponent::ListenOn(Object&) {
    Object& part = Entity();
    if (const Ref<MouseEvent> relay = part.GetComponent<MouseEvent>()) relay->onDownEvent = nullptr;
    // The action may arm the part again; what it leaves here still goes.
    const std::function<void(Object&)> act = std::move(Act);
    if (act) act(part);
    part.SetActive(false);
    DestroyNow(Ref<Instance>(*this));
}

}  // namespace rt
