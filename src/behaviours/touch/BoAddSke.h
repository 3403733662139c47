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

}  // namespace rt
