#pragma once

#include <string>
#include <vector>

#include "engine/render/TextMesh.h"
#include "framework/core/BaseBehaviour.h"
#include "interaction/touch/InputState.h"

namespace rt {

class TimerEventComponent;

/// A stopwatch. All the stopwatches of a room share one clock: a touch on any starts or stops it, its reset button
/// sets it back to zero, and every one shows the same time and the same button.
class TimerTouchEvent final : public BaseBehaviour {
public:
    std::vector<Ref<Object>> goTouchs;  ///< Start and stop.
    Ref<Object> closeTouch;             ///< Reset.
    std::vector<ObjectStateType> touchType;
    std::vector<Ref<Object>> btns;  ///< The button's looks; one shows at a time.
    Ref<TextMesh> txt;
    Ref<TimerEventComponent> timerComponent;  ///< The shared clock, until it ends.

    void Fields(FieldVisitor& field) override {
        field("goTouchs", goTouchs);
        field("closeTouch", closeTouch);
        field("touchType", touchType);
        field("btns", btns);
        field("txt", txt);
        field("Index", index_);
    }

    int Index() const { return index_; }
    void Index(int index) { index_ = index; }

    /// On to the next button look, on every stopwatch.
    void Add();
    void BtnActivate();
    void OnTouch();
    void OnClose();
    void SetText(const std::string& text);

private:
    int index_ = -1;

    void OnCreate() override;
    void OnDisable() override;
};

}  // namespace rt
