#pragma once

#include "engine/ui/Pointer.h"

namespace rt {

/// An element that the player operates. It needs a graphic on its object, or below it, to catch the pointer.
class Control : public Component, public PressHandler {
public:
    bool interactable = true;

    /// False also inside a `CanvasGroup` that is not interactable.
    bool IsInteractable() const;

    void Fields(FieldVisitor& field) override { field("interactable", interactable); }
};

}  // namespace rt
