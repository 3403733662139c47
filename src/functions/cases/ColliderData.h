#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/scene/Fields.h"

namespace rt {

/// One function case of an item type, as the case table holds it.
struct ColliderData {
    std::int64_t GameType = 0;   ///< The asset id of the item type that owns the case.
    int ColliderList = 0;        ///< Stored, never set.
    int ColliderType = 0;        ///< The case kind (`CaseKind`).
    Vec3 ColliderLocalPoint{0};  ///< Stored, never set.
    Vec2 Area{0};                ///< Stored, never set.
    int OwnNode = 0;             ///< The case number (`Case`).
    std::string CaseType = "0";  ///< The parameter: fields joined by '&'; "0" for none.
    std::string Music = "0";     ///< Clip names joined by '&'; "0" for none.

    void Fields(FieldVisitor& field) {
        field("GameType", GameType);
        field("ColliderList", ColliderList);
        field("ColliderType", ColliderType);
        field("ColliderLocalPoint", ColliderLocalPoint);
        field("Area", Area);
        field("OwnNode", OwnNode);
        field("CaseType", CaseType);
        field("Music", Music);
    }
};

/// The "0" that stands for no parameter and no music.
inline constexpr std::string_view kNoCaseText = "0";

/// The touch moment that a case interpreter is run for.
enum class TriggerType { kDragBegin = 0, kDrag = 1, kDragEnd = 2, kLayDown = 3, kUp = 4 };

/// "DragBegin", "Drag", "DragEnd", "LayDown" or "Up".
constexpr std::string_view NameOf(TriggerType type) {
    switch (type) {
        case TriggerType::kDragBegin: return "DragBegin";
        case TriggerType::kDrag: return "Drag";
        case TriggerType::kDragEnd: return "DragEnd";
        case TriggerType::kLayDown: return "LayDown";
        case TriggerType::kUp: return "Up";
    }
    return "?";
}

}  // namespace rt
