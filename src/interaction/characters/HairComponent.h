#pragma once

#include <cstdint>

#include "engine/render/SpriteRenderer.h"
#include "framework/core/BaseBehaviour.h"

namespace rt {

/// A character's hair: two tinted layers, one in front of the head and one behind it. A style is a unit template
/// whose parts "front" and "later" show its two pictures.
class HairComponent final : public BaseBehaviour {
public:
    Ref<SpriteRenderer> hairFront, hairLater;
    std::int64_t hairID = 0;      ///< The template of the style last chosen; 0 while the character's own is worn.
    Color hairColor{0, 0, 0, 0};  ///< The colour last chosen; all 0 while the character's own is worn.

    void ChangeHairColor(Color color);
    /// Takes the pictures of the style with that template id.
    void ChangeHairSp(std::int64_t hair);

private:
    void OnCreate() override;
};

}  // namespace rt
