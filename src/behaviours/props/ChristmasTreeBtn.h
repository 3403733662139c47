#pragma once

#include "framework/core/BaseBehaviour.h"
#include "interaction/touch/MouseEvent.h"

namespace rt {

/// The Christmas tree's switch: each press on its button turns the tree's lights on or off. Whether they are on is
/// not kept: the room always starts with the tree dark.
class ChristmasTreeBtn final : public BaseBehaviour {
public:
    Ref<Object> openBtn;    ///< The child "openBtn": the button that hears the finger.
    Ref<Object> openLight;  ///< The child "openLight": the switch's glow while the tree is lit.
    bool isOpen = false;

    void Fields(FieldVisitor& field) override { field("isOpen", isOpen); }

    /// The release on the button.
    void OnTouch(Object& button);
    void OnOpen();
    void OnClose();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    Ref<MouseEvent> relay_;
};

}  // namespace rt
