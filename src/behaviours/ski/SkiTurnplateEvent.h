#pragma once

#include <vector>

#include "framework/core/BaseBehaviour.h"
#include "interaction/touch/InputState.h"

namespace rt {

class SkiTurnplateEventComponent;

/// A set of buttons that starts and stops the room's chair lift. All the sets of a room stay in step: a touch on
/// any one moves every set on to its next button.
class SkiTurnplateEvent final : public BaseBehaviour {
public:
    std::vector<Ref<Object>> goTouchs;
    std::vector<ObjectStateType> touchType;
    std::vector<Ref<Object>> btns;                            ///< The button's looks; one shows at a time.
    Ref<SkiTurnplateEventComponent> turnplateEventComponent;  ///< The shared state, until it ends.

    void Fields(FieldVisitor& field) override {
        field("goTouchs", goTouchs);
        field("touchType", touchType);
        field("btns", btns);
    }

    int Index() const { return index_; }
    void Index(int index) { index_ = index; }

    /// On to the next button look, on every set.
    void Add();
    void BtnActivate();
    void OnTouch();

private:
    int index_ = -1;

    void OnCreate() override;
    void OnDisable() override;
};

}  // namespace rt
