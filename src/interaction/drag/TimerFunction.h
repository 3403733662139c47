#pragma once

#include "engine/core/Event.h"
#include "framework/core/BaseBehaviour.h"

namespace rt {

/// The one slot, on the root object, for a timed change of size: the growth of a picked-up unit and its shrink when
/// it is put down. Starting a change replaces the one that runs.
class TimerFunction final : public BaseBehaviour {
public:
    /// Given each frame's share of the change, and whether it is the last share.
    using Step = Callback<float, bool>;

    static inline Ref<TimerFunction> Inst;

    bool BeginD = false;  ///< A change runs.
    float AllTime = 0;    ///< Its length in seconds.
    float ChangeNum = 0;  ///< Its whole amount.
    float NowTime = 0;    ///< How long it has run.
    Step Act;

    /// Spreads `change` over `seconds`. A change that still runs is ended first by a last share of nothing, so that
    /// its unit is left at the size that such a last step gives.
    void AwakeTo(Step act, float seconds, float change);
    /// Ends the running change at once, as its replacement would.
    void Finish();

private:
    void OnCreate() override { Inst = this; }
    void OnUpdate() override;
    void Stop();
};

}  // namespace rt
