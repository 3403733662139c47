#pragma once

#include "engine/core/Event.h"
#include "framework/core/BaseBehaviour.h"

namespace rt {

/// The main map's button back to the title screen. It sits on the map's return unit; its child "btn" takes the press.
class BackLoginComponent final : public BaseBehaviour {
public:
    Ref<Object> btn;
    Callback<> onBtn;  ///< Runs before the title screen comes back, when set.

    /// What a release on `btn` does.
    void OnBtn();

private:
    void OnCreate() override;
    /// Hang and take down the relay on `btn`. They read the touch layer, so they stand with the rest of the map's
    /// touches in mainmap/MapTouch.cpp.
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace rt
