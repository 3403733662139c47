#pragma once

#include "framework/core/BaseBehaviour.h"
#include "interaction/surfaces/PlatformComponent.h"

namespace rt {

/// Marks the surface where the tooth fairy is called to; it does nothing itself.
class CallToothFairy final : public BaseBehaviour {
public:
    Ref<PlatformComponent> platform;

    void Fields(FieldVisitor& field) override { field("platform", platform); }
};

}  // namespace rt
