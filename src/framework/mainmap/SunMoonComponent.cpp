/*
 * Flips the day flag in GlobalLight on a tap and brings the disc, the eyes, the light and the
 * listeners into line with it. OnUp flips the flag first, then turns the holder, whose update
 * callback swaps the face halfway round, while UpdateDay starts the light's fade and calls the
 * listeners at once. Without a holder the face changes immediately. OnEnable starts the endless
 * blink and announces the instance; OnDisable kills the blink and the turn and gives up the
 * holder, so CreateParent has to run again before a later tap can swing it.
 */
#include "framework/mainmap/SunMoonComponent.h"

#include <exception>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "framework/mainmap/GlobalLight.h"
#include "framework/units/GameObjectPool.h"

namespace rt {
namespace {

constexpr float kHalfTurnDegrees = 180;
constexpr Vec3 kWholeTurn{0, 0, 360};

Tween LightTo(Component& owner, Color to, float seconds) {
    return tween::Value(
        owner, [] { return GlobalLight::Inst().color(); }, [](Color color) { GlobalLight::Inst().SetColor(color); }, to,
        seconds);
}

/// The listeners of every sun and moon that wakes, for the run.
struct WokenListeners {
    Event<SunMoonComponent&> woken;
};

}  // namespace

Event<SunMoonComponent&>& SunMoonComponent::Woken() { return Service<WokenListeners>().woken; }

void SunMoonComponent::Fields(FieldVisitor& field) {
    field("spSunMoon", spSunMoon);
    field("spSunEye", spSunEye);
    field("spMoonEye", spMoonEye);
    field("imgSun", imgSun);
    field("imgMoon", imgMoon);
    field("imgSunOpen", imgSunOpen);
    field("imgSunClose", imgSunClose);
    field("imgMoonOpen", imgMoonOpen);
    field("imgMoonClose", imgMoonClose);
    field("minX", minX);
    field("maxX", maxX);
}

Vec3 SunMoonComponent::Pos() const { return parent ? parent->LocalPosition() : Vec3(0); }

void SunMoonComponent::SetPos(Vec3 position) {
    if (isRun || !parent) return;
    parent->SetLocalPosition(position);
}

void SunMoonComponent::CreateParent() {
    Object& holder = Object::Create("80");
    // The holder takes over the old parent before this object moves below it; in the other order
    // Entity().Parent() would already be the holder itself.
    holder.SetParent(Entity().Parent(), Keep::kWorldPose);
    Entity().SetParent(holder, Keep::kWorldPose);
    parent = holder;
}

void SunMoonComponent::OnCreate() {
    Inst = this;
    log::Debug("~~~~~~~~~~~");
}

void SunMoonComponent::OnEnable() {
    try {
        AddTouch();
        log::Debug("onenable");
        ShowFace();
        // One round lasts 6 seconds: the eyes stay open for 5 and closed for 1, then open as the
        // next round begins.
        seq = tween::NewSequence(this)
                  .AppendInterval(kOpenEyesSeconds)
                  .AppendCallback({this, &SunMoonComponent::CloseEye})
                  .AppendInterval(kClosedEyesSeconds)
                  .AppendCallback({this, &SunMoonComponent::OpenEye});
        seq.SetLoops(kEndless);
        Woken()(*this);
        UpdateDay();
    } catch (const std::exception& failure) {
        log::Debug("OnEnable=====>ex{}", failure.what());
    }
}

void SunMoonComponent::OnDisable() {
    RemoveTouch();
    log::Debug("ondisable====>summon");
    currentTwwen.Kill();
    seq.Kill();
    currentTwwen = {};
    seq = {};
    Entity().SetLocalEulerAngles({0, 0, 0});
    isRun = false;
    if (parent) {
        // This object leaves the holder first, because destroying the holder would take along what
        // still hangs below it.
        Entity().SetParent(GameObjectPool::HideParent(), Keep::kWorldPose);
        Destroy(parent);
        parent = nullptr;
    }
    log::Debug("~~~~~~~");
}

void SunMoonComponent::OnUp(Object&) {
    log::Debug("OnUp");
    GlobalLight& world = GlobalLight::Inst();
    world.isSun = !world.isSun;
    isChange = false;
    // Set before StartTurn, which clears it again when there is no holder. Set afterwards, it
    // would stay true with no turn to end it, and SetPos would go on refusing places even once a
    // holder exists.
    isRun = true;
    StartTurn();
    UpdateDay();
}

void SunMoonComponent::StartTurn() {
    // A second tap while turning starts the turn again from where it is, rather than run two at once.
    currentTwwen.Kill();
    if (!parent) {
        ShowFace();
        isRun = false;
        return;
    }
    const Ref<Object> holder = parent;
    currentTwwen = tween::LocalRotate(holder, kWholeTurn, kTurnSeconds, tween::Turn::kBeyond360)
                       .OnUpdate({this,
                                  [this, holder] {
                                      // At 170 degrees the old face stays; the first update that
                                      // reads 180 or more swaps it, and isChange keeps later
                                      // updates of the same turn from repeating the swap.
                                      if (isChange || !holder || holder->LocalEulerAngles().z < kHalfTurnDegrees)
                                          return;
                                      ShowFace();
                                      isChange = true;
                                  }})
                       .OnComplete({this, [this] { isRun = false; }});
}

void SunMoonComponent::UpdateDay() {
    if (GlobalLight::Inst().isSun) {
        PlayDay();
        closeLightCallBack();
    } else {
        PlayNight();
        openLightCallBack();
    }
}

void SunMoonComponent::PlayDay() {
    log::Debug("PlayDay");
    LightTo(*this, GlobalLight::kDay, kFadeSeconds);
}

void SunMoonComponent::PlayNight() {
    log::Debug("PlayNight");
    LightTo(*this, GlobalLight::kNight, kFadeSeconds);
}

void SunMoonComponent::ShowFace() {
    const bool day = GlobalLight::Inst().isSun;
    spSunMoon->sprite = day ? imgSun : imgMoon;
    spSunEye->Entity().SetActive(day);
    spMoonEye->Entity().SetActive(!day);
}

void SunMoonComponent::OpenEye() {
    if (GlobalLight::Inst().isSun) {
        spSunEye->sprite = imgSunOpen;
    } else {
        spMoonEye->sprite = imgMoonOpen;
    }
}

void SunMoonComponent::CloseEye() {
    if (GlobalLight::Inst().isSun) {
        spSunEye->sprite = imgSunClose;
    } else {
        spMoonEye->sprite = imgMoonClose;
    }
}

}  // namespace rt
