#include "framework/rooms/BackgroundComponent.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "framework/assets/NamedReferences.h"
#include "framework/rooms/BackgroundMeasures.h"

namespace rt {

void BackgroundComponent::OnCreate() {
    Inst = this;
    const BackgroundMeasures measures = BackgroundMeasures::Of(Entity(), sprites);
    width = measures.width;
    height = kHeight;
    log::Debug("初始化背景>>{}", sprites.size());
    log::Debug("初始化背景完成>>>>>{}", spriteRenderers.size());
    log::Debug("初始化背景self.width>>>>>{}", width);
    left = measures.left;
    right = measures.right;
    top = measures.top;
    bottom = measures.bottom;
    log::Debug("backGourn=====================>>");
    log::Debug("{}", height);
    const Ref<NamedReferences> parts = GetComponent<NamedReferences>();
    if (parts && parts->ContainsKey("Floor")) {
        colidFloors = parts->Get<Object>("Floor")->GetComponents<Collider2D>();
    }
}

float BackgroundComponent::SunMoonX(float process) const {
    return std::clamp(sunMaxX - (1 - process) * (sunMaxX - sunMinX), sunMinX, sunMaxX);
}

void BackgroundComponent::OnSunMoonChanged() {}

void BackgroundComponent::InitSunMoonPos() {}

void BackgroundSkyComponent::OnEnable() {
    if (const Ref<ItemStateComponent> state = GetComponent<ItemStateComponent>()) {
        state->isNotTouch = true;
        state->isNotThrough = true;
    }
}

namespace Model {

void BackgroundComponent::OnCreate() {
    const BackgroundMeasures measures = BackgroundMeasures::Of(Entity(), sprites);
    left = measures.left;
    right = measures.right;
    top = measures.top;
    bottom = measures.bottom;
}

Routine BackgroundComponent::PutThird() {
    co_await NextFrame();
    Entity().SetSiblingIndex(kSiblingIndex);
}

}  // namespace Model
}  // namespace rt
