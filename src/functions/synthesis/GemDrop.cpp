// The drop handler reaches up to the props: a gem let go over its box is put in its slot there.
#include "behaviours/props/GemBoxFunction.h"
#include "behaviours/props/GemstoneFunction.h"
#include "framework/units/UnitManager.h"
#include "functions/synthesis/SynthesisAction.h"

namespace rt {

bool SynthesisAction::PutGemInBox(Unit& unit) {
    if (!unit.GetComponent<GemstoneFunction>() || !UnitManager::Inst) return false;
    for (const RaycastHit& hit : CastAround(unit)) {
        const Ref<Unit> hitUnit = UnitManager::Inst->Get(hit.collider->Entity().EngineId());
        const Ref<GemBoxFunction> box = hitUnit ? hitUnit->GetComponent<GemBoxFunction>() : nullptr;
        if (!box) continue;
        box->SetGem(unit.Entity());
        return true;
    }
    return false;
}

}  // namespace rt
