#pragma once

#include "framework/core/BaseBehaviour.h"

namespace rt {

/// A gift box from the belt. Its gift waits on a hidden inner surface until the box is opened.
class BeltGiftBox final : public BaseBehaviour {
public:
    Ref<Object> content;  ///< "Platform/content".

    /// Shows the gift and hands each thing in it on: to the belt that carries the box, else to the box's parent.
    void ShowContent();

    /// The inner surface of a unit: its surface "content", which is the first child of its "Platform" part.
    static Ref<Object> InnerSurface(Object& unit);

private:
    void OnCreate() override;
};

}  // namespace rt
