#pragma once

#include "behaviours/touch/BoOnceChangeSprite.h"
#include "behaviours/touch/TouchSubscription.h"

namespace rt {

/// Shows one of two pictures with each tap, in turn: a lamp lit and dark, a box open and shut.
class BoChangeSprite final : public BaseBehaviour {
public:
    Ref<Sprite> spOpen, spClose;
    Ref<SpriteRenderer> sprTarget;
    Ref<Object> goTouch;
    bool isOpen = false;
    Ref<BoOnceChangeSprite> onceChangeSprite;  ///< Added at creation.

    void Fields(FieldVisitor& field) override {
        field("spOpen", spOpen);
        field("spClose", spClose);
        field("sprTarget", sprTarget);
        field("goTouch", goTouch);
        field("isOpen", isOpen);
    }

    void Play() {
        if (onceChangeSprite) onceChangeSprite->Play(isOpen ? spOpen : spClose);
    }

private:
    void OnCreate() override {
        onceChangeSprite = Entity().AddComponent<BoOnceChangeSprite>();
        onceChangeSprite->sprTarget = sprTarget;
        touch::Subscribe(goTouch, ObjectStateType::kUp, {this, &BoChangeSprite::OnTouchUp});
        Play();
    }
    void OnTouchUp() {
        isOpen = !isOpen;
        Play();
    }
};

}  // namespace rt
