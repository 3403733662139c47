/*
 * Turns the stored bones, slots and animations into one checked list of parts. Each visit of the
 * fields ends in Link, which rebuilds parts_ from copies of bones_ and slots_, bones first, so an
 * index below BoneCount() is a bone. Lookups by name then search in that order, and names that
 * repeat or lead nowhere end the visit with a ContentError.
 */
#include "engine/anim/SkeletonData.h"

#include <algorithm>

#include "engine/scene/Loading.h"

namespace rt {

void SkeletonData::Part::Fields(FieldVisitor& field) {
    field("name", name);
    field("bone", bone);
    field("position", setup.position);
    field("rotation", setup.rotation);
    field("scale", setup.scale);
    field("color", setup.color);
    field("visible", setup.visible);
    field("picture", setup.picture);
}

void SkeletonData::Fields(FieldVisitor& field) {
    field("bones", bones_);
    field("slots", slots_);
    field("animations", animations_);
    Link();
}

int SkeletonData::FindPart(std::string_view name) const {
    const auto found = std::ranges::find(parts_, name, &Part::name);
    return name.empty() || found == parts_.end() ? -1 : static_cast<int>(found - parts_.begin());
}

const Animation* SkeletonData::FindAnimation(std::string_view name) const {
    const auto found = std::ranges::find(animations_, name, &Animation::name);
    return found == animations_.end() ? nullptr : &*found;
}

void SkeletonData::Link() {
    parts_.clear();
    for (const auto* list : {&bones_, &slots_}) {
        for (Part part : *list) {
            if (FindPart(part.name) >= 0) throw ContentError("repeated bone or slot \"" + part.name + '"');
            // The part itself is not in the list yet, so a parent's index is smaller than its own.
            // The bound then keeps slots from being parents: with two bones, index 2 is the first
            // slot.
            part.parent = FindPart(part.bone);
            if (!part.bone.empty() && (part.parent < 0 || part.parent >= BoneCount())) {
                throw ContentError('"' + part.name + "\": no earlier bone \"" + part.bone + '"');
            }
            parts_.push_back(std::move(part));
        }
    }
    for (const Animation& animation : animations_) {
        // The lookup gives the first match, so a second animation of the same name sits at another
        // address.
        if (FindAnimation(animation.name) != &animation) {
            throw ContentError("repeated animation \"" + animation.name + '"');
        }
        for (const Curve& curve : animation.curves) {
            if (FindPart(curve.target) >= 0) continue;
            throw ContentError("animation \"" + animation.name + "\": no bone or slot \"" + curve.target + '"');
        }
    }
}

}  // namespace rt
