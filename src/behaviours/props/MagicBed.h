#pragma once

#include <vector>

#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/core/BaseBehaviour.h"

namespace rt {

/// A bed that turns magic while its cups hold what they wait for.
class MagicBed final : public BaseBehaviour {
public:
    /// The bed of the room, from its creation on.
    static inline Ref<MagicBed> Inst;

    Ref<SpriteRenderer> sprBed;
    Ref<Sprite> spNormal, spMagic;
    std::vector<Ref<Object>> masks;  ///< Shown only with the normal look.

    void Fields(FieldVisitor& field) override {
        field("sprBed", sprBed);
        field("spNormal", spNormal);
        field("spMagic", spMagic);
        field("masks", masks);
    }

    void ShowMagicBed() { Show(spMagic, false); }
    void ShowNormalBed() { Show(spNormal, true); }

private:
    void OnCreate() override { Inst = this; }
    void Show(const Ref<Sprite>& look, bool masksShown);
};

}  // namespace rt
