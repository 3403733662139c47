#pragma once

#include "behaviours/touch/BoOnceSke.h"

namespace rt {

/// Hides the skeleton of the one-shot on its object once that one-shot's own animation has played to its end.
class BoAddOnceSke final : public BaseBehaviour {
public:
    void Fields(FieldVisitor&) override {}

private:
    void OnCreate() override {
        const Ref<BoOnceSke> once = Entity().GetComponent<BoOnceSke>();
        if (!once) return;
        once->AddCallBack({this,
                           [once] {
                               if (once->ske) once->ske->Entity().SetActive(false);
                           }},
                          once->skeName, false);
    }
};

}  // namespace rt
