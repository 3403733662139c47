#pragma once

#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace rt {

/// A monster's face: it blinks now and then, unless it sleeps.
class MonsterHead final : public Component {
public:
    Ref<SpriteRenderer> eye, mouth;
    std::vector<Ref<Sprite>> eyes;     ///< Open, then shut.
    std::vector<Ref<Sprite>> mouthes;  ///< Open, then shut.
    bool isSleep = false;
    float time = 0;  ///< Seconds to the next blink.

    void Fields(FieldVisitor& field) override {
        field("eye", eye);
        field("mouth", mouth);
        field("eyes", eyes);
        field("mouthes", mouthes);
        field("isSleep", isSleep);
        field("time", time);
    }

    bool Sleep() const { return isSleep; }
    void Sleep(bool asleep) { isSleep = asleep; }

    /// Shuts the eyes for `second` seconds, unless it has fallen asleep by then.
    void CloseEye(float second);
    /// A monster keeps the mouth it has: this changes nothing.
    void OpenMouth(float) {}

private:
    static constexpr int kOpen = 0, kShut = 1;

    void OnCreate() override;
    void OnUpdate() override;
    void ShowEye(int which);
    Routine OpenEyeAfter(float second);
};

}  // namespace rt
