#include "interaction/drag/TimerFunction.h"

#include "engine/core/Time.h"

namespace rt {

void TimerFunction::AwakeTo(Step act, float seconds, float change) {
    Finish();
    Act = std::move(act);
    AllTime = seconds;
    ChangeNum = change;
    NowTime = 0;
    BeginD = true;
}

void TimerFunction::Finish() {
    if (!BeginD) return;
    // A shrink's last step puts its unit back at its own size; without it the unit would stay a little grown.
    const Step replaced = std::exchange(Act, nullptr);
    Stop();
    replaced(0, true);
}

void TimerFunction::OnUpdate() {
    if (!BeginD) return;
    // A change of no length is made whole in one step.
    const float step = AllTime > 0 ? ChangeNum / AllTime * time::Delta() : ChangeNum;
    if (NowTime < AllTime) {
        Act(step, false);
        NowTime += time::Delta();
        return;
    }
    const Step last = std::exchange(Act, nullptr);
    Stop();
    last(step, true);
}

void TimerFunction::Stop() {
    BeginD = false;
    ChangeNum = NowTime = AllTime = 0;
}

}  // namespace rt
