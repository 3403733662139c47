#pragma once

#include "framework/core/BaseBehaviour.h"

namespace rt {

/// A cupboard whose doors a drop closes over what it holds, and opens again: its doors are a looping skeletal effect.
class CupboardFunction final : public BaseBehaviour {
public:
    Ref<Object> Left, Right;  ///< Kept for the templates; the doors are the effect.
    int NowLeft = 0, NowRight = 0;
    Ref<Object> Effect;        ///< Carries the doors' skeletal animation.
    bool EffectState = false;  ///< The effect plays: the doors are shut.

    void Fields(FieldVisitor& field) override;

    /// Shuts the doors when they are open and opens them when shut; what it was dropped on plays no part.
    void RecOrder(const Ref<Object>& target);
    void PlayEffect();
    void StopEffect();
};

}  // namespace rt
