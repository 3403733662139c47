/*
 * Collects what is to be drawn from an object tree, back to front. Visit files drawables and
 * groups into blocks, one for the scene and one for each group, and adds masks and lights to their
 * own lists; Flatten then sorts the blocks and unrolls them into drawables. Blocks are kept
 * between gatherings for reuse.
 */
#include "engine/render/DrawList.h"

#include <algorithm>

#include "engine/render/Drawable.h"
#include "engine/render/Light2D.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteMask.h"

namespace rt {

void DrawList::Gather(Object& root) {
    drawables.clear();
    masks.clear();
    lights.clear();
    blocksInUse_ = 0;
    Block& scene = NewBlock();
    Visit(root, &scene);
    Flatten(scene);
}

DrawList::Role DrawList::RoleOf(const Component& component) {
    const auto [entry, isNew] = roles_.try_emplace(&component.Class(), Role::kNone);
    // The casts run once per class; later components of it find the cached role.
    if (isNew) {
        if (dynamic_cast<const Drawable*>(&component)) entry->second = Role::kDrawable;
        if (dynamic_cast<const SortingGroup*>(&component)) entry->second = Role::kGroup;
        if (dynamic_cast<const SpriteMask*>(&component)) entry->second = Role::kMask;
        if (dynamic_cast<const Light2D*>(&component)) entry->second = Role::kLight;
    }
    return entry->second;
}

void DrawList::Visit(const Object& object, Block* block) {
    const SortingGroup* group = nullptr;
    // This scratch list is shared by the recursion, so it is emptied into the block before the
    // children are visited.
    ownDrawables_.clear();
    for (int i = 0; i < object.ComponentCount(); ++i) {
        Component& component = object.ComponentAt(i);
        if (!component.IsActiveAndEnabled()) continue;
        const Role role = RoleOf(component);
        if (role == Role::kDrawable) ownDrawables_.push_back(static_cast<Drawable*>(&component));
        if (role == Role::kGroup) group = static_cast<SortingGroup*>(&component);
        if (role == Role::kMask) masks.push_back(static_cast<SpriteMask*>(&component));
        if (role == Role::kLight) lights.push_back(static_cast<Light2D*>(&component));
    }

    // Inside a group z plays no part.
    const auto z = [&] { return block == &blocks_.front() ? object.Position().z : 0; };
    if (group) {
        Block& inner = NewBlock();
        block->push_back({group->sortingOrder, z(), nullptr, &inner});
        // From here the object's own drawables and its children land inside the group.
        block = &inner;
    }
    for (Drawable* drawable : ownDrawables_) block->push_back({drawable->sortingOrder, z(), drawable, nullptr});

    for (int i = 0; i < object.ChildCount(); ++i) {
        if (object.Child(i).IsActiveSelf()) Visit(object.Child(i), block);
    }
}

DrawList::Block& DrawList::NewBlock() {
    // Visit holds blocks by address across this growth, so blocks_ has to keep its elements in
    // place.
    if (blocksInUse_ == blocks_.size()) blocks_.emplace_back();
    Block& block = blocks_[blocksInUse_++];
    block.clear();
    return block;
}

void DrawList::Flatten(Block& block) {
    const auto behind = [](const Entry& a, const Entry& b) {
        // Lower order comes first, then larger z; equal entries stay in tree order, parents before
        // children.
        return a.order != b.order ? a.order < b.order : a.z > b.z;
    };
    if (!std::is_sorted(block.begin(), block.end(), behind)) std::stable_sort(block.begin(), block.end(), behind);
    for (const Entry& entry : block) {
        if (entry.group) {
            // A group unrolls at its own place, so nothing from outside gets between its parts.
            Flatten(*entry.group);
        } else {
            drawables.push_back(entry.drawable);
        }
    }
}

}  // namespace rt
