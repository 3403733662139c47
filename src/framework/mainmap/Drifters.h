#pragma once

#include "framework/units/Item.h"

// Things that drift round the wheel's hub on holders of their own, outside the turning sections.
namespace rt {

/// A plane, a bird or a balloon that circles the whole wheel.
class FlyComponent final : public ItemComponent {
public:
    static constexpr float kDegreesPerFrame = 0.1f;

    Ref<Object> parent;  ///< The holder that it turns.
    float parentAngle = 0;
    bool playing = false;

    void SetParent(Ref<Object> holder, float angle) {
        parent = holder;
        parentAngle = angle;
    }
    void PlayFly() { playing = true; }
    void StopFly() { playing = false; }

private:
    void OnUpdate() override;
};

/// A cloud, a leaf or a snowflake that floats slowly round the hub, rising and sinking between two heights.
class LeafComponent final : public ItemComponent {
public:
    static constexpr float kDegreesPerFrame = 0.01f;
    static constexpr float kRisePerFrame = 0.001f;

    float currentHeight = 0;
    float maxVal = 26, minVal = 24;  ///< Where its targets lie.
    float tartgetHeight = 24;        ///< Where it heads now.
    bool isUp = false;
    bool runing = false;
    Ref<Object> parent;  ///< The holder that it turns.
    float parentAngle = 0;

    void Fields(FieldVisitor& field) override {
        field("maxVal", maxVal);
        field("minVal", minVal);
        field("tartgetHeight", tartgetHeight);
    }

    void SetParent(Ref<Object> holder, float angle) {
        parent = holder;
        parentAngle = angle;
    }
    void PlayLeaf();
    void StopLeaf() { runing = false; }

private:
    void OnUpdate() override;
};

}  // namespace rt
