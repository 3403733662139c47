// What a room line keeps of a unit's function state. That state belongs to the function system above, so this
// stands in a file of its own and keeps its headers out of the rooms'.
#include "engine/core/Text.h"
#include "framework/rooms/GameDataControl.h"
#include "functions/cases/FunctionCompent.h"

namespace rt {

void GameDataControl::SaveCaseState(Object& object, Morvel::SceneData& line) {
    const Ref<FunctionCompent> state = object.GetComponent<FunctionCompent>();
    if (!state) return;
    line.isCaseChange = state->IsSaveChange;
    line.changeCase = state->ChangeCase;
    if (state->ChangeGame) line.changeGameID = ToText(state->ChangeGame->EngineId());
}

}  // namespace rt
