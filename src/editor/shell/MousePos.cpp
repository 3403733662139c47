/*
 * Each update writes the pointer's world x and y into a label with two decimals, and leaves it
 * alone without a main camera.
 */
#include "editor/shell/MousePos.h"

#include <fmt/format.h>

#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"
#include "interaction/touch/InputHelper.h"

namespace rt {

void MousePos::Fields(FieldVisitor& field) { field("text", text); }

void MousePos::OnUpdate() {
    if (!text || !Camera::Main()) return;
    const Vec3 pointer = InputHelper::GetWorldPoint();
    text->text = fmt::format("({:.2f}, {:.2f})", pointer.x, pointer.y);
}

}  // namespace rt
