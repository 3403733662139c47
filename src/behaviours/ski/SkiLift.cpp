/*
 * Moves a chair in a straight line frame by frame, with grip and target both compared in the
 * parent's space, and runs the stored callback once the grip passes the target's x. The callback
 * picks the next waypoint and calls SetDirection, which renews the start and target that Travel
 * tests.
 */
#include "behaviours/ski/SkiLift.h"

#include <array>

#include "engine/core/Time.h"
#include "framework/rooms/UnLoadScene.h"

namespace rt {

std::span<const std::string_view> EnumNames(Dir) {
    static constexpr std::array<std::string_view, 2> kNames{"LeftDir", "RightDir"};
    return kNames;
}

Vec3 SkiLift::GripInParent() const {
    const Object& self = Entity();
    const Vec3 grip = pos ? pos->Position() : self.Position();
    return self.Parent() ? self.Parent()->InverseTransformPoint(grip) : grip;
}

void SkiLift::SetDirection(Vec3 target) {
    beforPos = GripInParent();
    nextPos = Entity().Parent() ? Entity().Parent()->InverseTransformPoint(target) : target;
    currentPos = beforPos;
    const Vec2 difference{nextPos.x - currentPos.x, nextPos.y - currentPos.y};
    const float length = glm::length(difference);
    // From (0, 0) to (3, 4) the length is 5 and the direction (0.6, 0.8, 0). A nearly zero length
    // gives no direction rather than a division by it, and z stays 0, so travel keeps the chair's
    // depth.
    dic = length <= kNoDistance ? Vec3(0) : Vec3(difference / length, 0);
}

void SkiLift::Stop() {
    // With callback and direction both cleared, Open alone moves nothing; a restart goes through
    // SetCallBack, whose first run sets a target again.
    CallBack = nullptr;
    dic = Vec3(0);
    isOpen = false;
}

void SkiLift::LeftToRight() {
    dir = Dir::RightDir;
    startId = 1;
    Entity().SetSiblingIndex(kRightPathSibling);
}

void SkiLift::RightToLeft() {
    dir = Dir::LeftDir;
    startId = 1;
    Entity().SetAsLastSibling();
}

void SkiLift::SetCallBack(Callback<> action) {
    CallBack = std::move(action);
    if (CallBack) CallBack();
}

void SkiLift::ResetPos() {
    if (posReset) Entity().SetPosition(posReset->Position());
}

void SkiLift::Travel(float seconds) {
    Object& self = Entity();
    self.SetLocalPosition(self.LocalPosition() + dic * speed * seconds);
    currentPos = GripInParent();
    // The callback usually sets a new target, so the second test reads the new one.
    if (beforPos.x > nextPos.x && currentPos.x <= nextPos.x) {
        // Counted up before the callback, which reads startId to choose the next waypoint.
        ++startId;
        CallBack();
    }
    if (beforPos.x < nextPos.x && currentPos.x >= nextPos.x) {
        ++startId;
        CallBack();
    }
}

void SkiLift::OnCreate() {
    if (posReset) UnLoadScene::Inst().CallBack.Subscribe(this, &SkiLift::ResetPos);
}

void SkiLift::OnUpdate() {
    if (isOpen) Travel(time::Delta());
}

void SkiLift::OnDestroy() { UnLoadScene::Inst().CallBack.Unsubscribe(Ref<Instance>(this)); }

}  // namespace rt
