#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/Tween.h"
#include "engine/anim/VideoPlayer.h"
#include "engine/scene/Component.h"
#include "framework/config/ConfigRecords.h"

namespace rt {

class MouseEvent;

/// A conveyor belt that hands out gifts: its open button wraps a random gift row in a gift box and lays the box on
/// the belt, where everything riding circles without end. After `count` gifts the belt closes. A screen beside it
/// plays a prompt film and loops another.
class BeltGift final : public Component {
public:
    std::vector<GiftConfig> listGiftConfig;
    Ref<Object> content;  ///< "Platform/content": everything riding on the belt is its child.
    Ref<Object> touchVideo;
    Ref<Object> beltClose, orderOpen, orderClose;
    Ref<Animator> animBeltOpen;  ///< On the open button, "beltOpen".
    Ref<VideoPlayer> video;
    float startX = 0.32f;  ///< Where riding things come back on.
    float endX = 0.32f;    ///< Where they go off.
    float speed = 0.01f;   ///< Local x a fixed step.
    float height = 0.32f;  ///< The band of local y that new things are laid in.
    int count = 3;         ///< Gifts left.

    void Fields(FieldVisitor& field) override {
        field("startX", startX);
        field("endX", endX);
        field("speed", speed);
        field("height", height);
        field("count", count);
    }

    /// Lays `trans` on the belt, at the start when `bo`, else where it is along the belt; at a random height.
    void AddItem(Object& trans, bool bo);
    /// Wraps a random gift row and lays the box on the belt.
    void AddGift();
    void PlayVedio(const std::string& name);

    /// The box templates that a gift comes in.
    static constexpr std::array<std::int64_t, 3> kBoxes = {3285, 3286, 3287};

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFixedUpdate() override;

    void OpenGift(Object&);
    void ToggleVideo(Object&);

    Ref<MouseEvent> openRelay_, videoRelay_;
    Tween loopSwitch_;  ///< Puts the loop on after the prompt.
};

}  // namespace rt
