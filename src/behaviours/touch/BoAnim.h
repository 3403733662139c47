#pragma once

#include <string>

#include "behaviours/touch/BoOnceAnim.h"
#include "behaviours/touch/TouchSubscription.h"

namespace rt {

/// Opens and closes with each tap by playing one of two animator states; it comes into the room in its state.
class BoAnim final : public BaseBehaviour {
public:
    Ref<Animator> anim;
    Ref<Object> goTouch;
    std::string nameOpen = "1";
    std::string nameClose = "0";
    bool isOpen = false;
    Ref<BoOnceAnim> onceAnim;  ///< Added at creation.

    void Fields(FieldVisitor& field) override {
        field("anim", anim);
        field("goTouch", goTouch);
        field("nameOpen", nameOpen);
        field("nameClose", nameClose);
        field("isOpen", isOpen);
    }

    void Play();

private:
    void OnCreate() override {
        onceAnim = Entity().AddComponent<BoOnceAnim>();
        onceAnim->anim = anim;
        touch::Subscribe(goTouch, ObjectStateType::kUp, {this, &BoAnim::OnTouchUp});
        Play();
    }
    void OnTouchUp() {
        isOpen = !isOpen;
        Play();
    }
};

}  // namespace rt
