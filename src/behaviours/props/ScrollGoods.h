#pragma once

#include "framework/core/BaseBehaviour.h"

namespace rt {

class MouseEvent;

/// The shop's scrolling shelf: a column of the room's goods, three shown at a time, moved one place by the buttons
/// "up" and "bottom".
class ScrollGoods final : public BaseBehaviour {
public:
    static constexpr int kFirstGoods = 2299, kLastGoods = 2311;
    static constexpr int kShown = 3;

    Ref<Object> content;  ///< The column.
    Ref<MouseEvent> mouseUp, mouseBottom;
    float spacingY = 1.3f;
    float startY = -1.71f;
    int minIdx = 0, maxIdx = 2;  ///< The first and last goods shown.
    bool runing = false;         ///< A scroll is under way.

    void Fields(FieldVisitor& field) override {
        field("spacingY", spacingY);
        field("startY", startY);
        field("minIdx", minIdx);
        field("maxIdx", maxIdx);
    }

    void OnMouseUp(Object& button);
    void OnMouseBottom(Object& button);

private:
    static constexpr float kScrollSeconds = 0.5f;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void ShowChild(int index, bool shown);
};

}  // namespace rt
