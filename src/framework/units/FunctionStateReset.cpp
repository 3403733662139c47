// The unit registry's two calls into the function system, kept here so that the registry's own files include
// nothing from the layers above.
#include "framework/units/UnitManager.h"
#include "functions/cases/FunctionCompent.h"
#include "functions/cases/FunctionManager.h"

namespace rt {

void UnitManager::DropFunctionState(Object& instance) {
    if (const Ref<FunctionCompent> state = instance.GetComponent<FunctionCompent>()) {
        state->RestAll();
        DestroyNow(state);
    }
}

void UnitManager::ForgetFunctionUnits() {
    if (FunctionManager::Inst) FunctionManager::Inst->ClearData();
}

}  // namespace rt
