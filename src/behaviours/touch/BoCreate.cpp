#include "behaviours/touch/BoCreate.h"

#include "framework/units/Unit.h"
#include "framework/units/UnitManager.h"
#include "interaction/surfaces/PlatformComponent.h"
#include "interaction/surfaces/PlatformHelper.h"

namespace rt {
namespace {

/// A new draggable unit under `parent`, keeping its world pose, at the marker's point, and on the parent's surface
/// if it has one. Nothing comes of an unknown template.
void CreateAt(std::int64_t id, Ref<Object> parent, Ref<Object> at) {
    if (!UnitManager::Inst) return;
    UnitManager::Inst->Add(id);
    const Ref<Unit> unit = UnitManager::Inst->Create(id);
    if (!unit) return;
    unit->Init(true);
    Object& made = unit->Entity();
    made.SetParent(parent);
    if (at) made.SetPosition(at->Position());
    const Ref<PlatformComponent> surface = parent ? parent->GetComponent<PlatformComponent>() : nullptr;
    if (surface) {
        surface->Add(unit);
    } else {
        PlatformHelper::SortChild(*unit);
    }
}

}  // namespace

void BoCreate::Play(std::int64_t id, Ref<Object> pare, Ref<Object> at) {
    seq = tween::NewSequence(this).AppendInterval(durationTime).AppendCallback([id, pare, at] {
        CreateAt(id, pare, at);
    });
}

void BoCreateArr::Play(std::int64_t id, Ref<Object> at) {
    const Ref<Object> parent = at ? at->Parent() : nullptr;
    seq = tween::NewSequence(this).AppendInterval(durationTime).AppendCallback([id, parent, at] {
        CreateAt(id, parent, at);
    });
}

}  // namespace rt
