#pragma once

#include "engine/anim/Tween.h"
#include "framework/core/BaseBehaviour.h"
#include "framework/units/Unit.h"
#include "interaction/surfaces/PlatformComponent.h"

namespace rt {

/// A playground slide: whoever is laid on it glides down to its foot, sooner from half-way up, and a child stands
/// up at the bottom.
class ChildrenSlide final : public BaseBehaviour {
public:
    float time = 1;  ///< Seconds for the whole slide.
    Ref<PlatformComponent> platform;
    Ref<Object> pos;     ///< The foot.
    Ref<Object> topPos;  ///< The top.
    Sequence seq;        ///< Stands the latest rider up at the end.

    void Fields(FieldVisitor& field) override {
        field("time", time);
        field("platform", platform);
        field("pos", pos);
        field("topPos", topPos);
    }

    void AddCallBack(Unit& rider, PlatformComponent& slide);
    void RemoveCallBack(Unit& rider, PlatformComponent& slide);

private:
    void OnCreate() override;
};

}  // namespace rt
