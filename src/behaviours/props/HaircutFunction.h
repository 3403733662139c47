#pragma once

#include <vector>

#include "engine/anim/Tween.h"
#include "framework/config/ConfigRecords.h"
#include "framework/core/BaseBehaviour.h"

namespace rt {

class Collider2D;
class NamedReferences;
class SpriteRenderer;

/// A salon machine: its arrows step a preview head through the machine's hair styles, and its middle button lowers
/// the hood over the salon chair below, where the seated character gets the style shown.
class HaircutFunction final : public BaseBehaviour {
public:
    static constexpr std::int64_t kFirstMachine = 2031, kSecondMachine = 3573;
    /// The chair's zone that the lowered button reaches.
    static constexpr const char* kChairZone = "hairChairBox";

    std::vector<HairConfig> arrHairId;  ///< The styles offered, in table order.
    int arrLength = 0;
    Ref<SpriteRenderer> spMachine;  ///< The hood, which goes down and up again.
    Ref<SpriteRenderer> spHead;     ///< The preview.

    int CurrentIdx() const { return currentIdx; }
    void SetCurrentIdx(int index) { currentIdx = index; }
    /// The style previewed now: the first when `currentIdx` lies past the machine's rows, none when it has none.
    const HairConfig* Current() const;

    void OnUpBoxMid(Object& button);
    void OnUpBoxLeft(Object& button);
    void OnUpBoxRight(Object& button);
    /// Another collider has entered the middle button's zone.
    void OnEnterEvent(Object& button, Collider2D& other);

private:
    static constexpr float kHoodUpY = 0.77f, kHoodDownY = 0.33f;
    static constexpr float kHoodMoveSeconds = 0.5f, kHoodWaitSeconds = 1;
    static constexpr float kSparkleScale = 2;

    void OnCreate() override;
    void TakeParts(NamedReferences& parts);
    void CollectRows();
    void OnStart() override { ShowPreview(); }
    void ShowPreview();

    int currentIdx = 0;
    Sequence hood_;
};

}  // namespace rt
