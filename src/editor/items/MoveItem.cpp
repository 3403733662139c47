#include "editor/items/MoveItem.h"

#include <algorithm>

#include "editor/items/PlatFormUI.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics.h"
#include "engine/ui/ColliderPointer.h"
#include "engine/ui/Pointer.h"
#include "framework/units/Item.h"
#include "interaction/touch/InputHelper.h"

namespace rt {
namespace {

constexpr Color kProbed{1, 0, 0, 1};
constexpr Color kProbeLineColor{1, 0, 0, 1};
constexpr int kProbeLineOrder = 1000;  ///< In front of the room.

/// Keeps the picture's own alpha.
void Tint(SpriteRenderer& picture, Color color) { picture.color = {color.r, color.g, color.b, picture.color.a}; }

/// The picture of the item that offers `surface`, when the item is laid out as owner, "Platform", surface.
Ref<SpriteRenderer> OwnerPicture(const Object& surface) {
    const Ref<Object> platform = surface.Parent();
    if (!platform || platform->Name() != "Platform") return nullptr;
    const Ref<Object> owner = platform->Parent();
    if (!owner || !owner->GetComponent<ItemStateComponent>()) return nullptr;
    for (const Ref<Object>& child : owner->Children()) {
        if (child->Name() == "sprite") return child->GetComponent<SpriteRenderer>();
    }
    return nullptr;
}

}  // namespace

void MoveItem::OnCreate() {
    ColliderPointer& pointer = Entity().GetOrAddComponent<ColliderPointer>();
    pointer.Down.Subscribe(this, &MoveItem::Press);
    pointer.Up.Subscribe(this, &MoveItem::Release);
}

void MoveItem::Turn() {
    const Vec3 scale = target->LocalScale();
    target->SetLocalScale({-scale.x, scale.y, scale.z});
}

void MoveItem::SetPos(Vec3 position) {
    if (!isRun) target->SetPosition(position);
}

void MoveItem::SetAlpha(float a) {
    for (const Ref<SpriteRenderer>& picture : target->GetComponentsInChildren<SpriteRenderer>(Inactive::kInclude)) {
        picture->color.a = a;
    }
}

void MoveItem::Press(Object&) {
    if (ui::IsPointerOverUi() || !target) return;
    isRun = true;
    onChangedState(true);
    offset = InputHelper::GetWorldPoint() - target->Position();
    Probe();
    ShowProbeLine();
}

void MoveItem::OnUpdate() {
    if (!isRun || !target) return;
    target->SetPosition(InputHelper::GetWorldPoint() - offset);
    onPositionChanged(target->Position());
    if (!Probe()) ResetHighlight();
    ShowProbeLine();
}

void MoveItem::Release(Object&) {
    if (!isRun) return;
    isRun = false;
    ReportEnd();
    HideProbeLine();
    if (target) Settle();
}

Routine MoveItem::ReportEnd() {
    co_await NextFrame();
    onChangedState(isRun);
}

void MoveItem::Settle() {
    log::Debug("{} is put on {}", target->Name(), currentPlatform ? currentPlatform->Name() : "the room");
    PlatFormUI::AwakeShow(currentPlatform, *target);
    ResetHighlight();
}

bool MoveItem::Probe() {
    pos = Entity().Position();
    // Straight into the picture the direction is nothing, and the ray finds what lies at its start.
    const Vec3 forward = target->Rotation() * Vec3(0, 0, 1);
    const auto hits =
        physics::RaycastAll(Vec2(target->Position()), Vec2(forward), kProbeLength, LayerMask(Layer("Platform")));
    // The item's own surfaces, and those of what it carries, go with it.
    const auto hit =
        std::ranges::find_if(hits, [&](const RaycastHit& h) { return !h.collider->Entity().IsWithin(*target); });
    if (hit == hits.end()) return false;
    ResetHighlight();
    pos = Vec3(hit->point, 0);
    Object& surface = hit->collider->Entity();
    const Ref<SpriteRenderer> owner = OwnerPicture(surface);
    if (!owner) return false;
    Tint(*owner, kProbed);
    parentPlatform = owner;
    currentPlatform = surface;
    return true;
}

void MoveItem::ResetHighlight() {
    if (parentPlatform) Tint(*parentPlatform, kWhite);
    parentPlatform = nullptr;
    currentPlatform = nullptr;
}

void MoveItem::ShowProbeLine() {
    if (!probeLine_) {
        Object& line = Object::Create("probe line");
        probeLine_ = line.AddComponent<LineRenderer>();
        probeLine_->useWorldSpace = true;
        probeLine_->SetWidth(kProbeLineWidth);
        probeLine_->gradient = Gradient::Solid(kProbeLineColor);
        probeLine_->sortingOrder = kProbeLineOrder;
    }
    // From the middle of the box that was taken, which is where the pointer is, rather than from the handle's origin,
    // which templates put at the item's foot together with the probe.
    const Ref<Collider2D> box = GetComponent<Collider2D>();
    const Vec3 from = box ? Vec3(box->WorldBounds().Center(), Entity().Position().z) : Entity().Position();
    probeLine_->points = {from, pos};
}

void MoveItem::HideProbeLine() {
    if (probeLine_) Destroy(probeLine_->Entity());
    probeLine_ = nullptr;
}

}  // namespace rt
