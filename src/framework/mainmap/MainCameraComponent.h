#pragma once

#include "framework/core/BaseBehaviour.h"

namespace rt {

/// The camera that looks at the main map. There is one, made from the built-in template "MainCamera" when first
/// asked for.
class MainCameraComponent final : public BaseBehaviour {
public:
    static constexpr const char* kTemplateKey = "MainCamera";

    static MainCameraComponent& Inst();

    void Show() { Entity().SetActive(true); }
    void Hide() { Entity().SetActive(false); }

private:
    static inline Ref<MainCameraComponent> inst_;
};

}  // namespace rt
