// The room's calls into the function system, which belongs to the layer above: they stand in a file of their own and
// keep its headers out of the rooms'.
#include "engine/core/Text.h"
#include "framework/rooms/GameDataControl.h"
#include "framework/rooms/SceneManager.h"
#include "framework/units/Item.h"
#include "framework/units/UnitManager.h"
#include "functions/cases/FunctionCompent.h"
#include "functions/cases/FunctionManager.h"
#include "functions/cases/FunctionRule.h"
#include "functions/devices/GifeBoxFunction.h"
#include "functions/devices/MusicMultifunctionPlay.h"
#include "functions/helpers/ActionCase.h"

namespace rt {

void GameDataControl::SaveCaseState(Object& object, Morvel::SceneData& line) {
    // A box or block that has no cases of its own still holds what it wraps.
    const Ref<GifeBoxFunction> wrapping = object.GetComponent<GifeBoxFunction>();
    if (wrapping && wrapping->TargetGame) line.targetGameID = ToText(wrapping->TargetGame->EngineId());
    const Ref<FunctionCompent> state = object.GetComponent<FunctionCompent>();
    if (!state) return;
    line.isCaseChange = state->IsSaveChange;
    line.changeCase = state->ChangeCase;
    if (state->ChangeGame) line.changeGameID = ToText(state->ChangeGame->EngineId());
    if (const Ref<MusicMultifunctionPlay> device = object.GetComponent<MusicMultifunctionPlay>()) {
        line.musicState = device->Index() + 1;
    }
}

void SceneManager::InstanFunctionGame(bool isReload) {
    if (FunctionManager::Inst) FunctionManager::Inst->InstanGame(isReload);
}

void SceneManager::ChangeState() {
    for (const Ref<Unit>& unit : UnitManager::Inst->GetAll()) {
        const Ref<Item> item = unit ? unit->GetComponent<Item>() : nullptr;
        if (item && item->data_IsSave)
            FunctionRule::FunctionScriptPut(unit->Entity(), item->data_Changecase, TriggerType::kUp);
    }
}

void SceneManager::EnableActionCase(bool enabled) {
    if (ActionCase::Inst) ActionCase::Inst->SetEnabled(enabled);
}

}  // namespace rt
