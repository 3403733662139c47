// What a thing held in a hand sets off: its cases that answer a character holding it, such as a music box that plays.
// Those cases are the function system's, so this reaches up into it.
#include "engine/core/Log.h"
#include "functions/cases/FunctionCompent.h"
#include "functions/cases/FunctionRule.h"
#include "interaction/characters/BodyParts.h"
#include "interaction/characters/HandComponent.h"

namespace rt {

void HandComponent::AddHandChildEvent(std::string_view hand) {
    if (IsAsleep()) return;
    log::Debug("AddHandChildEvent====>>");
    const bool left = hand == Hand::kLeft;
    Object& palm = (left ? LeftHandPlat : RightHandPlat)->Entity();
    if (palm.ChildCount() == 0) return;
    Object& heldObject = palm.Child(0);
    const Ref<Unit> held = heldObject.GetComponent<Unit>();
    const Ref<FunctionCompent> state = heldObject.GetComponent<FunctionCompent>();
    const Ref<Unit> character = GetComponent<Unit>();
    if (!held || !state || !character) return;
    Callback<>& undo = left ? ExitLeftPlatEvent : ExitRightPlatEvent;
    for (const int caseNumber : state->GetAllCase()) {
        if (!FunctionRule::IsHumanCase(caseNumber)) continue;
        log::Debug("{}", caseNumber);
        // Each case's undo replaces the one before.
        undo = FunctionRule::PlayHuman(caseNumber, *character, *held);
    }
}

}  // namespace rt
