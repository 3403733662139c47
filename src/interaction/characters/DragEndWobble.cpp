// A body let go after a drag straightens its limbs and then wobbles them one way and back. The wobble runs in the
// function system's one slot for a timed callback, so this reaches up into it.
#include "functions/helpers/ActionCase.h"
#include "interaction/characters/FootComponent.h"
#include "interaction/characters/HandComponent.h"
#include "interaction/characters/MonsterComponent.h"
#include "interaction/characters/PlayerComponent.h"

namespace rt {

void PlayerComponent::DragEnd() {
    hands_->RestDrag(IsAdult);
    feet_->RestDrag();
    L_MaxMove = 0;
    if (ActionCase::Inst) ActionCase::Inst->CasePlay({this, &PlayerComponent::DragEndWobble}, kWobbleSeconds);
}

void MonsterComponent::DragEnd() {
    hands_->RestDrag();
    feet_->RestDrag();
    L_MaxMove = 0;
    if (ActionCase::Inst) ActionCase::Inst->CasePlay({this, &MonsterComponent::DragEndWobble}, kWobbleSeconds);
}

}  // namespace rt
