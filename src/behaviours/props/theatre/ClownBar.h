#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/core/BaseBehaviour.h"
#include "framework/units/Unit.h"

namespace rt {

class MouseEvent;
class SkeletonAnimation;
class Sprite;

/// The clown bar beside the stage: its panel slides out to open the clowns' platforms, and its three coloured
/// buttons switch the stage lights, one colour at a time, with music while one is on.
class ClownBar final : public BaseBehaviour {
public:
    /// The unit with the clowns' platforms.
    static constexpr std::int64_t kJokerPlatformId = 3628;

    Ref<Object> btnOpen, btnClose, content, btnBlue, btnYello, btnRed;
    Ref<Sprite> spRedOpen, spRedClose, spBlueOpen, spBlueClose, spYelloOpen, spYelloClose;
    Ref<SkeletonAnimation> skeMid;          ///< The middle lamp, which turns while any light is on.
    Ref<Object> effect;                     ///< Shown while a light is on.
    std::int64_t targetId = 0;              ///< The unit with the lamps (`ClownLight`).
    std::string beforeBtnName;              ///< The light animation now on; empty when all are off.
    float openHeight = 0, closeHeight = 0;  ///< The panel's local heights.
    Ref<Unit> unit3628;

    void Fields(FieldVisitor& field) override;

    void OnOpen(Object& button);
    void OnClose(Object& button);
    void OnBlue(Object& button);
    void OnYello(Object& button);
    void OnRed(Object& button);
    /// Turns the light `name` on, with the button of `type` lit; the light that is on already turns everything off.
    void ShowSkeByName(std::string_view name, std::string_view type);
    void CloseAllBtnSp();
    void OpenBtnSp(std::string_view type);
    void JokerPlatformInit();

private:
    static constexpr float kSlideSeconds = 0.2f;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override { JokerPlatformInit(); }
    void SetPlatformsShown(bool shown);
    static void ShowOn(const Ref<Object>& button, const Ref<Sprite>& sprite);

    std::vector<Ref<MouseEvent>> relays_;
};

}  // namespace rt
