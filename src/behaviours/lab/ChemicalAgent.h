#pragma once

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Routine.h"
#include "interaction/touch/TouchEvent.h"

namespace rt {

/// The lab's dispenser: a container held under its spout fills with a colour picked at random, and whoever drinks it
/// takes that colour on the skin. A tap sets the stream running until the next tap.
class ChemicalAgent final : public Component {
public:
    /// The stream's animator states.
    static constexpr const char* kRunning = "1";
    static constexpr const char* kStopped = "0";

    Ref<Animator> animator;  ///< The stream; its object shows the liquid.
    Ref<Object> pos;         ///< Where the stream stands.
    Ref<Collider2D> colli;   ///< Under the spout.
    std::vector<Color> rangeColors;
    Ref<Object> goTouch;
    Ref<TouchEvent> touchEvent;
    bool isOpen = false;         ///< A fill is under way.
    bool isAstrictTime = false;  ///< Running by a tap.

    void Fields(FieldVisitor& field) override {
        field("animator", animator);
        field("pos", pos);
        field("colli", colli);
        field("rangeColors", rangeColors);
        field("goTouch", goTouch);
    }

    void OnTouch();
    void Water();
    Color GetColor() const;
    void PlayAnimator();
    void StopAnimator();
    void PlayMusic();
    void PlayAnimatorColor(Ref<Object> target, Color color) { ChangeCup(target, color); }
    Routine ChangeCup(Ref<Object> target, Color color);

private:
    static constexpr float kFillSeconds = 0.5f;

    void OnCreate() override;
    void OnUpdate() override;
    Ref<SpriteRenderer> Stream() const;
};

}  // namespace rt
