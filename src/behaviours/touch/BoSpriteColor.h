#pragma once

#include <vector>

#include "behaviours/touch/BoOnceSpriteColor.h"
#include "behaviours/touch/TouchSubscription.h"

namespace rt {

/// Tints renderers with one of two colours at each of its touch object's events, in turn: a glow that comes and goes.
class BoSpriteColor final : public BaseBehaviour {
public:
    Ref<Object> goTouch;
    std::vector<Ref<SpriteRenderer>> spr;
    Color openColor = kWhite, closeColor = kWhite;
    bool isOpen = false;
    std::vector<ObjectStateType> touchType;  ///< Empty means a tap.
    Ref<BoOnceSpriteColor> onceSpriteColor;  ///< Added at creation.

    void Fields(FieldVisitor& field) override {
        field("goTouch", goTouch);
        field("spr", spr);
        field("openColor", openColor);
        field("closeColor", closeColor);
        field("isOpen", isOpen);
        field("touchType", touchType);
    }

    void Play() {
        if (onceSpriteColor) onceSpriteColor->Play(spr, isOpen ? openColor : closeColor);
    }

private:
    void OnCreate() override {
        onceSpriteColor = Entity().AddComponent<BoOnceSpriteColor>();
        touch::SubscribeEach(goTouch, touchType, {this, &BoSpriteColor::OnTouch});
        Play();
    }
    void OnTouch() {
        isOpen = !isOpen;
        Play();
    }
};

}  // namespace rt
