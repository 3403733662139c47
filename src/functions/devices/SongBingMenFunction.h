#pragma once

#include <string>

#include "framework/core/BaseBehaviour.h"

namespace rt {

class MouseEvent;

/// A door that a touch opens and the next one shuts, by its animator's states.
class SongBingMenFunction final : public BaseBehaviour {
public:
    Ref<Object> goSprite;  ///< A picture hidden while the door works, when set.
    Ref<Object> goDoor;    ///< Carries the door's collider and animator.
    std::string nameOpen = "1", nameClose = "0";
    bool isOpen = false;
    Ref<MouseEvent> mouse;  ///< The relay it added to the door.

    void Fields(FieldVisitor& field) override {
        field("goSprite", goSprite);
        field("goDoor", goDoor);
        field("nameOpen", nameOpen);
        field("nameClose", nameClose);
        field("isOpen", isOpen);
    }

    /// The release on the door.
    void PlayChangeDoor(Object& touched);

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace rt
