#pragma once

#include <string>

#include "behaviours/touch/BoSke.h"

namespace rt {

/// Follows one animation of the toggle on its object with another: a lid that has lifted starts to bob. It must
/// come after that `BoSke` on the object.
class BoAddSke final : public BaseBehaviour {
public:
    std::string skeName;  ///< What is waited for,
    bool loop = false;    ///< to leave its track (true) or to play to its end.
    std::string AddSkeName;
    bool AddLoop = false;

    void Fields(FieldVisitor& field) override {
        field("skeName", skeName);
        field("loop", loop);
        field("AddSkeName", AddSkeName);
        field("AddLoop", AddLoop);
    }

private:
    void OnCreate() override {
        const Ref<BoSke> toggle = Entity().GetComponent<BoSke>();
        if (!toggle || !toggle->onceSke) return;
        const Ref<BoOnceSke> once = toggle->onceSke;
        once->AddCallBack({this, [this, once] { once->Play(AddSkeName, AddLoop); }}, skeName, loop);
    }
};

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

/// Takes its unit out of the room when the one-shot on its object has played `skeName` to its end `maxCount` times:
/// a bubble that pops after a few taps.
class BoPlayOnceSkeRemove final : public BaseBehaviour {
public:
    std::string skeName;
    int maxCount = 0;
    int count = 0;

    void Fields(FieldVisitor& field) override {
        field("skeName", skeName);
        field("maxCount", maxCount);
        field("count", count);
    }

private:
    void OnCreate() override;
    void Completed();
};

}  // namespace rt
