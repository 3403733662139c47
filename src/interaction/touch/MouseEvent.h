#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Object.h"

namespace rt {

/// A pointer relay on the object of a touchable collider. The touch picker fires it; each callback is given the
/// relay's own object. Whoever binds a callback replaces what was bound before.
class MouseEvent final : public Component {
public:
    using Handler = Callback<Object&>;

    Handler onDownEvent, onDragEvent, onEnterEvent, onExitEvent, onOverEvent, onUpEvent;

    void MouseDown() { onDownEvent(Entity()); }
    void MouseDrag() { onDragEvent(Entity()); }
    void MouseEnter() { onEnterEvent(Entity()); }
    void MouseExit() { onExitEvent(Entity()); }
    void MouseOver() { onOverEvent(Entity()); }
    void MouseUp() { onUpEvent(Entity()); }
};

}  // namespace rt
