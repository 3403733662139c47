#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace rt {

class LineRenderer;

/// The room editor's keys. Space or backspace clear the outlines drawn for checking; A shows which items the player
/// cannot drag, by fading them.
class ErrorLayer final : public Component {
public:
    static constexpr float kFixedAlpha = 0.5f;

    std::vector<Ref<LineRenderer>> lineRenderers;  ///< The outlines, each on an object of its own.
    bool isShow = false;

    void Fields(FieldVisitor& field) override;

    void ClearLines();
    /// Flips `isShow` and fades or restores the items of the room.
    void ShowFixedItems();

private:
    void OnUpdate() override;
};

}  // namespace rt
