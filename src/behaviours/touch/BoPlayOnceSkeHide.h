#pragma once

#include "behaviours/touch/BoOnceSke.h"

namespace rt {

/// Shows the skeleton of the one-shot on its object whenever it plays, and hides it again when an animation called
/// "animation" has played to its end: a puff that appears, plays and goes.
class BoPlayOnceSkeHide final : public BaseBehaviour {
public:
    void Fields(FieldVisitor&) override {}

private:
    static constexpr const char* kHidingAnimation = "animation";

    void OnCreate() override {
        const Ref<BoOnceSke> once = Entity().GetComponent<BoOnceSke>();
        if (!once) return;
        once->touchCallBack.Subscribe(this, [once] {
            if (once->ske) once->ske->Entity().SetActive(true);
        });
        once->AddCallBack({this,
                           [once] {
                               if (once->ske) once->ske->Entity().SetActive(false);
                           }},
                          kHidingAnimation, false);
    }
};

}  // namespace rt
