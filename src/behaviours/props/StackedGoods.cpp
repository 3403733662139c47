/*
 * Puts one goods item on another by moving its picture, raising its sorting order and giving it
 * the lower item's parent. The parts come from the fields or, where these are empty, from the
 * object's named references.
 */
#include "behaviours/props/StackedGoods.h"

#include "engine/core/Log.h"
#include "framework/assets/NamedReferences.h"

namespace rt {

namespace {

Ref<Object> PartNamed(const Object& goods, std::string_view key) {
    const Ref<NamedReferences> parts = goods.GetComponent<NamedReferences>();
    return parts && parts->ContainsKey(key) ? parts->GetObject(key).As<Object>() : nullptr;
}

}  // namespace

void StackedGoods::SetUp() {
    // Fields that are already set are kept. The picture comes first, because the renderer is taken
    // from it.
    if (!sprite) sprite = PartNamed(Entity(), "sprite");
    if (!pos) pos = PartNamed(Entity(), "pos");
    if (!sRenderer && sprite) sRenderer = sprite->GetComponent<SpriteRenderer>();
}

Vec3 StackedGoods::GetPos() const {
    if (!pos) {
        log::Error("没有Pos，检测是否添加posgameObject");
        return {0, 0, 0};
    }
    return pos->LocalPosition();
}

int StackedGoods::GetOrderLayer() const {
    if (!sRenderer) {
        log::Error("没有sprite，检测是否丢失sprite");
        return 0;
    }
    return sRenderer->sortingOrder;
}

void StackedGoods::Stacked(StackedGoods& parent, Vec3 position) {
    if (!sprite || !pos) SetUp();
    if (sprite) sprite->SetLocalPosition(position);
    // One above the lower item: on an item with order 5 this one gets 6. The two end up as
    // siblings, not as parent and child.
    if (sRenderer) sRenderer->sortingOrder = parent.GetOrderLayer() + 1;
    Entity().SetParent(parent.Entity().Parent());
}

}  // namespace rt
