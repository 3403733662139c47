/*
 * A touch released on the animator's object plays state "0" or "1" in turn, and Running blocks
 * further touches until the waiting routine clears it.
 */
#include "functions/devices/CurtainsFunction.h"

#include <string>

#include "interaction/touch/MouseEvent.h"

namespace rt {

void CurtainsFunction::OnEnable() {
    Antor = Entity().GetComponentInChildren<Animator>();
    if (!Antor) return;
    MouseEvent& relay = Antor->Entity().GetOrAddComponent<MouseEvent>();
    relay.onUpEvent = {this, &CurtainsFunction::DPlay};
}

void CurtainsFunction::DPlay(Object&) {
    if (Running) return;
    Running = true;
    Antor->Play(std::to_string(NowState));
    NowState = NowState == 0 ? 1 : 0;
    WaitDrawn();
}

Routine CurtainsFunction::WaitDrawn() {
    // Waiting before the first test gives the animator time to enter the new state; if the
    // animator goes away, the loop ends and Running is still cleared.
    do co_await Seconds(kCheckSeconds);
    while (Antor && Antor->NormalizedTime() <= kAlmostDrawn);
    Running = false;
}

}  // namespace rt
