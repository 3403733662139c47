#pragma once

#include "engine/anim/Tween.h"
#include "engine/core/Event.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/units/Item.h"

namespace rt {

/// The sun or the moon, which a tap turns from day to night and back, on the map and in every room. It swings once
/// round its holder's origin as it changes face, and it blinks.
class SunMoonComponent final : public ItemComponent {
public:
    static constexpr float kTurnSeconds = 2;
    static constexpr float kFadeSeconds = 2;
    static constexpr float kOpenEyesSeconds = 5, kClosedEyesSeconds = 1;

    /// The last one made.
    static inline Ref<SunMoonComponent> Inst;
    /// Told of each sun or moon as it wakes, before it lights the world for the time of day and calls its listeners.
    /// A room makes its sun and moon after its things, so what listens to them from the room hears of them here.
    static Event<SunMoonComponent&>& Woken();

    Ref<SpriteRenderer> spSunMoon;            ///< The disc.
    Ref<SpriteRenderer> spSunEye, spMoonEye;  ///< The two faces' eyes.
    Ref<Sprite> imgSun, imgMoon;
    Ref<Sprite> imgSunOpen, imgSunClose, imgMoonOpen, imgMoonClose;
    Sequence seq;  ///< The blinking.
    /// When night falls and when day breaks.
    Event<> openLightCallBack, closeLightCallBack;
    Tween currentTwwen;         ///< The turn.
    float minX = 5, maxX = 40;  ///< Kept, not used.
    Ref<Object> parent;         ///< The holder, which carries its place and its turn.
    bool isChange = false;      ///< The face has been changed in this turn.
    bool isRun = false;         ///< A turn is running.

    void Fields(FieldVisitor& field) override;

    /// The holder's place; the origin without one. A new place waits for the turn to end, and needs a holder.
    Vec3 Pos() const;
    void SetPos(Vec3 position);

    /// Puts itself into a new holder at the world's origin.
    void CreateParent();
    /// A tap: day becomes night, or night day.
    void OnUp(Object&);
    /// Lights the world for the time of day, and tells the listeners.
    void UpdateDay();
    void PlayDay();
    void PlayNight();
    void OpenEye();
    void CloseEye();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    /// The disc and eyes of the time of day.
    void ShowFace();
    /// Lets a tap on the child "touch" reach `OnUp`, and stops it again. They stand in MapTouch.cpp.
    void AddTouch();
    void RemoveTouch();
    void StartTurn();
};

}  // namespace rt
