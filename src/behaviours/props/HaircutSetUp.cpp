// The case set-up's part in the salon's hair machines.
#include "behaviours/props/HaircutFunction.h"
#include "engine/core/Log.h"
#include "framework/units/Item.h"
#include "functions/helpers/SalonMachines.h"

namespace rt::salon {

// Gives a unit its hair machine behaviour if its asset id is one of the two machines, and leaves
// any other alone.
void SetUpMachine(Object& unit) {
    const Ref<Item> item = unit.GetComponent<Item>();
    if (!item) return;
    const bool first = item->assetId == HaircutFunction::kFirstMachine;
    const bool second = item->assetId == HaircutFunction::kSecondMachine;
    if (!first && !second) return;
    if (second) log::Debug("{}", HaircutFunction::kSecondMachine);
    // A second call keeps the existing behaviour and the style it has reached.
    if (unit.GetComponent<HaircutFunction>()) return;
    // The second machine starts on its second style; if it has only one, `ShowPreview` goes back
    // to the first.
    unit.AddComponent<HaircutFunction>().SetCurrentIdx(second ? 1 : 0);
}

}  // namespace rt::salon
