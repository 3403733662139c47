/*
 * Runs a sliding panel and three light buttons that act on two other units, found by asset id: one
 * holds the platforms, the other the lamps. Release relays on the buttons lead to the handlers,
 * and the colour handlers all meet in `ShowSkeByName`. That method compares the wanted animation
 * with `beforeBtnName` to decide between switching on and switching off. At start the platforms
 * are hidden and the red light is turned on.
 */
#include "behaviours/props/theatre/ClownBar.h"

#include "behaviours/props/ReleaseRelay.h"
#include "behaviours/props/theatre/ClownLight.h"
#include "behaviours/props/theatre/JokerPlatform.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/Tween.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/units/UnitManager.h"

namespace rt {
namespace {

constexpr const char* kBlue = "blue";
constexpr const char* kYello = "yello";
constexpr const char* kRed = "red";
/// The lamps' animations for each button, and the middle lamp's turn while any is on.
constexpr const char* kBlueLight = "1kaideng";
constexpr const char* kYelloLight = "2kaideng";
constexpr const char* kRedLight = "2xunhuan";
constexpr const char* kMiddleTurn = "3xunhuan";

}  // namespace

void ClownBar::Fields(FieldVisitor& field) {
    field("spRedOpen", spRedOpen);
    field("spRedClose", spRedClose);
    field("spBlueOpen", spBlueOpen);
    field("spBlueClose", spBlueClose);
    field("spYelloOpen", spYelloOpen);
    field("spYelloClose", spYelloClose);
    field("skeMid", skeMid);
    field("effect", effect);
    field("targetId", targetId);
    field("openHeight", openHeight);
    field("closeHeight", closeHeight);
}

void ClownBar::OnCreate() {
    btnOpen = Entity().Find("btnOpen");
    btnClose = Entity().Find("btnClose");
    content = Entity().Find("content");
    btnBlue = Entity().Find("content/btnBlue");
    btnYello = Entity().Find("content/btnYello");
    btnRed = Entity().Find("content/btnRed");
}

// Relays are added at each enabling and removed at each disabling, so a bar switched off and on
// again doesn't answer one release twice.
void ClownBar::OnEnable() {
    relays_ = {
        release_relay::Add(btnOpen, {this, &ClownBar::OnOpen}),
        release_relay::Add(btnClose, {this, &ClownBar::OnClose}),
        release_relay::Add(btnBlue, {this, &ClownBar::OnBlue}),
        release_relay::Add(btnYello, {this, &ClownBar::OnYello}),
        release_relay::Add(btnRed, {this, &ClownBar::OnRed}),
    };
}

void ClownBar::OnDisable() {
    for (Ref<MouseEvent>& relay : relays_) release_relay::Remove(relay);
    relays_.clear();
}

// `beforeBtnName` must still be empty or name another light here, as asking for the light that is
// on would turn it off.
void ClownBar::JokerPlatformInit() {
    if (!unit3628 && UnitManager::Inst) unit3628 = UnitManager::Inst->GetUnitByAsset(kJokerPlatformId);
    SetPlatformsShown(false);
    // The red light starts on, whether or not the bar has its red button.
    OnRed(btnRed ? *btnRed : Entity());
}

void ClownBar::SetPlatformsShown(bool shown) {
    if (!unit3628) return;
    const Ref<JokerPlatform> platforms = unit3628->GetComponent<JokerPlatform>();
    if (!platforms) return;
    if (shown) {
        platforms->PlatformEnable();
    } else {
        platforms->PlatforDisable();
    }
}

void ClownBar::OnOpen(Object&) {
    if (btnOpen) btnOpen->SetActive(false);
    if (btnClose) btnClose->SetActive(true);
    if (content) tween::LocalMoveY(content, openHeight, kSlideSeconds);
    SetPlatformsShown(true);
}

void ClownBar::OnClose(Object&) {
    if (btnClose) btnClose->SetActive(false);
    if (btnOpen) btnOpen->SetActive(true);
    if (content) tween::LocalMoveY(content, closeHeight, kSlideSeconds);
    // The platforms stay until the panel has had its 0.2 seconds to slide back, whereas opening
    // shows them at once.
    tween::NewSequence(this).AppendInterval(kSlideSeconds).AppendCallback([this] { SetPlatformsShown(false); });
}

void ClownBar::OnBlue(Object&) { ShowSkeByName(kBlueLight, kBlue); }
void ClownBar::OnYello(Object&) { ShowSkeByName(kYelloLight, kYello); }
void ClownBar::OnRed(Object&) { ShowSkeByName(kRedLight, kRed); }

// Pressing red, blue and blue again takes `beforeBtnName` from "2xunhuan" to "1kaideng" to empty,
// so the third press leaves everything dark.
void ClownBar::ShowSkeByName(std::string_view name, std::string_view type) {
    const Ref<Unit> target = UnitManager::Inst ? UnitManager::Inst->GetUnitByAsset(targetId) : nullptr;
    // Without the lamp unit the press changes nothing, neither the button pictures nor the
    // remembered name.
    if (!target) return;
    // All buttons go dark first; the switching-on branch then lights one, and the other branch
    // leaves them so.
    CloseAllBtnSp();
    const Ref<ClownLight> lights = target->GetComponent<ClownLight>();
    const Ref<AudioSource> music = GetComponent<AudioSource>();
    if (name != beforeBtnName) {
        beforeBtnName = name;
        if (lights) lights->ShowLight(name);
        if (skeMid) {
            skeMid->SetEnabled(true);
            // The middle lamp's turn starts afresh at each change of colour.
            skeMid->ClearTracks();
            skeMid->SetAnimation(0, kMiddleTurn, true);
        }
        OpenBtnSp(type);
        // Music that is already playing runs on when the colour changes.
        if (music && !music->IsPlaying()) music->Play();
        if (effect) effect->SetActive(true);
    } else {
        beforeBtnName.clear();
        if (lights) lights->HideLight();
        if (skeMid) skeMid->SetEnabled(false);
        if (music && music->IsPlaying()) music->Stop();
        if (effect) effect->SetActive(false);
    }
}

void ClownBar::ShowOn(const Ref<Object>& button, const Ref<Sprite>& sprite) {
    if (!button) return;
    if (const Ref<SpriteRenderer> renderer = button->GetComponent<SpriteRenderer>()) renderer->sprite = sprite;
}

void ClownBar::CloseAllBtnSp() {
    ShowOn(btnBlue, spBlueClose);
    ShowOn(btnYello, spYelloClose);
    ShowOn(btnRed, spRedClose);
}

// `type` is the button's colour word, not the animation name; a word that matches none lights
// nothing.
void ClownBar::OpenBtnSp(std::string_view type) {
    if (type == kBlue) ShowOn(btnBlue, spBlueOpen);
    if (type == kYello) ShowOn(btnYello, spYelloOpen);
    if (type == kRed) ShowOn(btnRed, spRedOpen);
}

}  // namespace rt
