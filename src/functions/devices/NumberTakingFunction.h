#pragma once

#include <vector>

#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/core/BaseBehaviour.h"

namespace rt {

/// A take-a-number machine: two digits show how many tickets are left, and each ticket taken counts them down.
class NumberTakingFunction final : public BaseBehaviour {
public:
    static inline Ref<NumberTakingFunction> TT;  ///< The machine that started last; the drop rule asks it.

    std::vector<Ref<Sprite>> AllSp;        ///< The digits 0 to 9.
    std::vector<Ref<SpriteRenderer>> Pai;  ///< The tens and the units.
    int Now = 0;                           ///< The number shown.

    void Fields(FieldVisitor& field) override {
        field("AllSp", AllSp);
        field("Pai", Pai);
        field("Now", Now);
    }

    static Ref<NumberTakingFunction> GetInstan() { return TT; }
    /// Takes one ticket: false, with the display left as it was, once none are left.
    bool IsClicking();

private:
    void OnStart() override;
    void Show(int number);
};

}  // namespace rt
