#include "interaction/surfaces/PlatformHelper.h"

#include <optional>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics.h"
#include "framework/units/Item.h"
#include "framework/units/Unit.h"
#include "interaction/surfaces/UnitParts.h"

namespace rt {

namespace {

/// How much wider and taller than the unit's outline the search for its neighbours reaches.
constexpr float kNeighbourReach = 1.5f;
/// The index that means "last": no unit has this many siblings.
constexpr int kLastPlace = 9999;
/// Feet closer than this stand on one line: a room's file and a landing reach the same line by different roundings.
constexpr float kSameLine = 0.001f;

struct DropBounds {
    Vec2 roomSize{0};
};

/// The box around the outlines of the unit and of everything that it carries.
Bounds OutlineOfLoad(Object& unit, const Bounds& own) {
    Bounds area = Bounds::Around(own.Center(), Vec2(0));
    for (const Ref<Item>& item : unit.GetComponentsInChildren<Item>(Inactive::kSkip)) {
        if (const Ref<Collider2D> outline = unit_parts::DragCollider(item->Entity())) {
            area.Enclose(outline->WorldBounds());
        }
    }
    return area;
}

/// Whether `sibling` is a unit that stands in front of a foot at `foot`, as the draw order tells them apart.
bool StandsBefore(const Object& sibling, float foot) {
    const Ref<ItemStateComponent> state = sibling.GetComponent<ItemStateComponent>();
    return state && !state->isNotThrough && sibling.Position().y < foot - kSameLine;
}

/// Whether `sibling` is furniture that takes no touch, and so has no outline to be found by, whose pictures reach into
/// `reach` and that stands behind a foot at `foot`.
bool StandsBehindUntouched(const Object& sibling, float foot, const Bounds& reach) {
    const Ref<ItemStateComponent> state = sibling.GetComponent<ItemStateComponent>();
    if (!state || state->isNotThrough || !sibling.IsActiveSelf() || unit_parts::DragCollider(sibling)) return false;
    if (sibling.Position().y < foot - kSameLine) return false;
    for (const char* key : {"sprite", "mask"}) {
        const Ref<SpriteRenderer> picture = unit_parts::PartOf<SpriteRenderer>(sibling, key);
        if (picture && picture->Entity().IsActiveInHierarchy() && picture->WorldBounds().Overlaps(reach)) return true;
    }
    return false;
}

/// Among the touchable units whose outlines the neighbourhood of the unit touches.
void SortAmongTouched(Object& unit, float foot, const std::vector<Ref<Collider2D>>& touched) {
    std::optional<int> behind;  // The highest index of a sibling that stands behind the unit.
    int inFront = kLastPlace;   // The lowest index of a sibling that stands in front of it.
    for (const Ref<Collider2D>& collider : touched) {
        const Ref<ItemStateComponent> state = collider->Entity().GetComponentInParent<ItemStateComponent>();
        if (!state || state->isNotThrough) continue;
        Object& sibling = state->Entity();
        if (&sibling == &unit || sibling.Parent() != unit.Parent()) continue;
        const int index = sibling.SiblingIndex();
        if (sibling.Position().y >= foot - kSameLine) {
            if (!behind || index > *behind) {
                behind = index;
                log::Debug("max==Zindex{}", sibling.Name());
            }
        } else if (index < inFront) {
            inFront = index;
            log::Debug("min==Zindex{}", sibling.Name());
        }
    }
    const int place = behind ? *behind + 1 : inFront;
    log::Debug("{}", place);
    unit.SetSiblingIndex(place);
}

/// In front of the last untouchable sibling that stands behind the unit, when it is not there yet.
void ComeBeforeUntouched(Object& unit, float foot, const Bounds& reach) {
    const Ref<Object> parent = unit.Parent();
    if (!parent) return;
    int last = -1;
    for (int i = 0; i < parent->ChildCount(); ++i) {
        const Object& sibling = parent->Child(i);
        if (&sibling != &unit && StandsBehindUntouched(sibling, foot, reach)) last = i;
    }
    if (last <= unit.SiblingIndex()) return;
    log::Debug("max==Zindex{}", parent->Child(last).Name());
    unit.SetSiblingIndex(last);  // Taken out first, the unit goes in just after it.
}

}  // namespace

void PlatformHelper::SortChild(Unit& unit) { SortChild(unit.Entity()); }

void PlatformHelper::SortChild(Object& unit) {
    const Ref<Collider2D> outline = unit_parts::DragCollider(unit);
    if (!outline || !unit_parts::Sprite(unit)) return;
    // Measured as the unit stands at rest: one that lands while it is still shrinking back from its pick-up size
    // would otherwise count its foot as higher than its neighbours' on the same line, and go behind them.
    const float foot = unit.Position().y + unit_parts::FootHeight(unit);
    const Bounds area = OutlineOfLoad(unit, outline->WorldBounds());
    const Bounds reach = Bounds::Around(area.Center(), area.Size() * kNeighbourReach);
    const auto touched = physics::OverlapBoxAll(reach.Center(), reach.Size(), 0, Layer("Drag"));
    if (!touched.empty()) SortAmongTouched(unit, foot, touched);
    ComeBeforeUntouched(unit, foot, reach);
}

void PlatformHelper::SortByFoot(Object& unit) {
    const Ref<Object> parent = unit.Parent();
    if (!parent) return;
    const float foot = unit.Position().y;
    std::vector<Ref<Object>> before;
    for (const Ref<Object>& sibling : parent->Children()) {
        if (sibling != Ref(unit) && StandsBefore(*sibling, foot)) before.push_back(sibling);
    }
    unit.SetAsLastSibling();
    for (const Ref<Object>& sibling : before) sibling->SetAsLastSibling();
}

void PlatformHelper::Reset(float width, float height) { Service<DropBounds>().roomSize = {width, height}; }

Vec2 PlatformHelper::RoomSize() { return Service<DropBounds>().roomSize; }

}  // namespace rt
