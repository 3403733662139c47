#pragma once

#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace rt {

/// A pet's face: it blinks now and then, shows an open or a shut mouth, and sleeps with its eyes shut and z's
/// drifting from its mouth. A `PetMouth` beside it takes the food.
class PetHead final : public Component {
public:
    static constexpr const char* kSleepAnimation = "animation";

    Ref<SpriteRenderer> eye, mouth;
    std::vector<Ref<Sprite>> eyes;     ///< Open, then shut.
    std::vector<Ref<Sprite>> mouthes;  ///< Open, then shut.
    bool isSleep = false;
    Ref<Object> effect;  ///< The z's of its sleep; made at creation when the template brings none.
    float time = 0;      ///< Seconds to the next blink.

    void Fields(FieldVisitor& field) override {
        field("eye", eye);
        field("mouth", mouth);
        field("eyes", eyes);
        field("mouthes", mouthes);
        field("isSleep", isSleep);
        field("effect", effect);
        field("time", time);
    }

    bool Sleep() const { return isSleep; }
    void Sleep(bool asleep) { isSleep = asleep; }

    /// Eyes and mouth shut, and the z's drift up; it does not blink until it wakes.
    void BeginSleep();
    /// Eyes and mouth open, and the z's stop.
    void EndSleep();

    void OpenEye();
    void CloseEye();
    /// Shuts the eyes for `second` seconds, unless it has fallen asleep by then.
    void CloseEye(float second);
    void OpenMouth();
    void CloseMouth();
    /// Opens the mouth for `second` seconds.
    void OpenMouth(float second);

private:
    static constexpr int kOpen = 0, kShut = 1;

    void OnCreate() override;
    void OnUpdate() override;
    /// Puts the z's where the mouth is, hidden.
    void MakeSleepEffect();
    static void Show(const Ref<SpriteRenderer>& renderer, const std::vector<Ref<Sprite>>& looks, int which);
    Routine OpenEyeAfter(float second);
    Routine CloseMouthAfter(float second);
};

}  // namespace rt
