/*
 * Counts the completions reported by the `BoOnceSke` on the same object and removes the unit at
 * the last one.
 */
#include "behaviours/touch/BoPlayOnceSkeRemove.h"

#include "framework/units/Unit.h"
#include "framework/units/UnitManager.h"

namespace rt {

void BoPlayOnceSkeRemove::OnCreate() {
    const Ref<BoOnceSke> once = Entity().GetComponent<BoOnceSke>();
    if (once) once->AddCallBack({this, &BoPlayOnceSkeRemove::Completed}, skeName, false);
}

void BoPlayOnceSkeRemove::Completed() {
    // With `maxCount` 3 the first two return here; with 0 or 1 the first already removes.
    if (++count < maxCount) return;
    count = 0;
    const Ref<Unit> unit = Entity().GetComponent<Unit>();
    if (unit && UnitManager::Inst) UnitManager::Inst->Remove(*unit);
}

}  // namespace rt
