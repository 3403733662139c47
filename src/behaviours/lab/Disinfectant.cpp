/*
 * Adds the drop picture once, on the first update, from the pouring case of the object's own
 * FunctionCompent.
 */
#include "behaviours/lab/Disinfectant.h"

#include "functions/cases/FunctionCompent.h"
#include "functions/helpers/DropPicture.h"

namespace rt {

void Disinfectant::OnUpdate() {
    if (ready_) return;
    ready_ = true;
    const Ref<FunctionCompent> state = GetComponent<FunctionCompent>();
    if (!state) return;
    AddDropPicture(Entity(), *state, state->GetCaseType(kPouringCase));
}

}  // namespace rt
