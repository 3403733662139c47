/*
 * Measures a room's background when it is created, and later keeps the sun or moon in step with
 * the panning. Both background forms take their extent from BackgroundMeasures, but only the first
 * publishes itself as Inst and gathers the floor's colliders. The sun or moon is looked up afresh
 * through the scene manager each time, so a call made while there is none changes nothing.
 */
#include "framework/rooms/BackgroundComponent.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "framework/assets/NamedReferences.h"
#include "framework/mainmap/SunMoonComponent.h"
#include "framework/rooms/BackgroundMeasures.h"
#include "framework/rooms/SceneManager.h"
#include "framework/rooms/WolrdMoveComponent.h"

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
    // A table without a "Floor" entry leaves colidFloors empty.
    if (parts && parts->ContainsKey("Floor")) {
        colidFloors = parts->Get<Object>("Floor")->GetComponents<Collider2D>();
    }
}

float BackgroundComponent::SunMoonX(float process) const {
    // Runs evenly from sunMinX at 0 to sunMaxX at 1: with 6 and 38, a process of 0.5 gives 38 -
    // 0.5 * 32 = 22. The clamp holds the ends when process leaves that range, and it needs sunMinX
    // to be no greater than sunMaxX.
    return std::clamp(sunMaxX - (1 - process) * (sunMaxX - sunMinX), sunMinX, sunMaxX);
}

Ref<SunMoonComponent> BackgroundComponent::RoomSunMoon() {
    const Ref<SceneManager> rooms = SceneManager::Inst;
    return rooms && rooms->unitSunMoon ? rooms->unitSunMoon->GetComponent<SunMoonComponent>() : nullptr;
}

void BackgroundComponent::OnSunMoonChanged() {
    const Ref<SunMoonComponent> sun = RoomSunMoon();
    const Ref<WolrdMoveComponent> panning = WolrdMoveComponent::Inst;
    if (!sun || !panning) return;
    Vec3 place = sun->Pos();
    // Only x changes here, so the height set by InitSunMoonPos stays.
    place.x = SunMoonX(panning->process);
    sun->SetPos(place);
}

void BackgroundComponent::InitSunMoonPos() {
    const Ref<SunMoonComponent> sun = RoomSunMoon();
    if (!sun) return;
    Vec3 place = sun->Pos();
    place.y = sunY;
    sun->SetPos(place);
}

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
    // The place among the siblings is taken a frame after enabling, not within OnEnable.
    co_await NextFrame();
    Entity().SetSiblingIndex(kSiblingIndex);
}

}  // namespace Model
}  // namespace rt
