#pragma once

#include <vector>

#include "framework/core/BaseBehaviour.h"

namespace rt {

/// A jewel box with a slot for a green, a red and a blue gem; the third colour to arrive turns it into two new
/// treasures.
class GemBoxFunction final : public BaseBehaviour {
public:
    /// What the full box turns into, made in this order.
    static constexpr std::int64_t kFirstTreasure = 2956;
    static constexpr std::int64_t kSecondTreasure = 2955;

    std::vector<Ref<Object>> Gem;  ///< Where each slot's gem sits: green, red, blue.
    Ref<Object> red, blue, green;  ///< The gem in each slot.

    void Fields(FieldVisitor& field) override;

    /// Puts the gem in its colour's slot, unless a gem still in the box holds it; the third colour opens the box.
    void SetGem(Object& gem);

private:
    bool Holds(const Ref<Object>& gem) const;
    void OpenFull();
};

}  // namespace rt
