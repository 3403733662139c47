/*
 * Builds the map camera on the first call to Inst, from a template listed in the KV resource, and
 * returns that one afterwards; a missing resource or template throws.
 */
#include "framework/mainmap/MainCameraComponent.h"

#include <stdexcept>

#include "engine/assets/Resources.h"
#include "framework/assets/NamedReferences.h"

namespace rt {

MainCameraComponent& MainCameraComponent::Inst() {
    if (inst_) return *inst_;
    const Ref<Object> kv = resources::Load<Object>("KV");
    const Ref<Object> made = kv ? kv->GetComponent<NamedReferences>()->Get<Object>(kTemplateKey) : nullptr;
    if (!made) throw std::runtime_error("the built-in resource KV has no MainCamera");
    inst_ = Instantiate(*made).GetOrAddComponent<MainCameraComponent>();
    return *inst_;
}

}  // namespace rt
