#include "behaviours/props/FireHydrantComponent.h"

#include "behaviours/props/FireControlObject.h"

namespace rt {

void FireHydrantComponent::Fields(FieldVisitor& field) {
    field("isActive", isActive);
    field("fireObjects", fireObjects);
}

void FireHydrantComponent::AddFireControlObject(FireControlObject& prop) { fireObjects.emplace_back(prop); }

void FireHydrantComponent::Ergodic() {
    isActive = !isActive;
    // A member may have gone with its room piece while the registry lived on in a test or an editor.
    const std::vector<Ref<FireControlObject>> members = fireObjects;
    for (const Ref<FireControlObject>& prop : members) {
        if (!prop) continue;
        if (isActive) {
            prop->PlayEffect();
        } else {
            prop->StopEffect();
        }
    }
}

}  // namespace rt
