// The case set-up's part in the salon's hair machines.
#include "behaviours/props/HaircutFunction.h"
#include "engine/core/Log.h"
#include "framework/units/Item.h"
#include "functions/helpers/SalonMachines.h"

namespace rt::salon {

void SetUpMachine(Object& unit) {
    const Ref<Item> item = unit.GetComponent<Item>();
    if (!item) return;
    int startIndex = 0;
    if (item->assetId == HaircutFunction::kFirstMachine) {
        startIndex = 0;
    } else if (item->assetId == HaircutFunction::kSecondMachine) {
        log::Debug("{}", HaircutFunction::kSecondMachine);
        startIndex = 1;
    } else {
        return;
    }
    if (unit.GetComponent<HaircutFunction>()) return;
    unit.AddComponent<HaircutFunction>().SetCurrentIdx(startIndex);
}

}  // namespace rt::salon
