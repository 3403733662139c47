#include "engine/ui/Layouts.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"

namespace rt {

std::span<const std::string_view> EnumNames(AspectMode) {
    static constexpr std::string_view kNames[] = {"fit", "envelope"};
    return kNames;
}

Vec2 ScaleTo(Vec2 shape, Vec2 space, AspectMode mode) {
    if (!(shape.x > 0 && shape.y > 0)) return space;
    const Vec2 scale = space / shape;
    return shape * (mode == AspectMode::kFit ? std::min(scale.x, scale.y) : std::max(scale.x, scale.y));
}

void AspectFitter::Fields(FieldVisitor& field) {
    field("aspectMode", aspectMode);
    field("aspectRatio", aspectRatio);
}

void ColumnLayout::OnLateUpdate() {
    float top = 0;
    for (const Ref<Object>& child : Entity().Children()) {
        const auto row = child->GetComponent<RectTransform>();
        if (!row || !child->IsActiveSelf()) continue;
        row->anchorMin.y = row->anchorMax.y = 1;
        row->anchoredPosition.y = -top - row->sizeDelta.y * (1 - row->pivot.y);
        top += row->sizeDelta.y + spacing;
    }
    if (const auto own = GetComponent<RectTransform>()) own->SetSize({own->Size().x, std::max(top - spacing, 0.0f)});
}

}  // namespace rt
