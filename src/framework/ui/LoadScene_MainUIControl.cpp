#include "framework/ui/LoadScene_MainUIControl.h"

#include "engine/anim/Tween.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "framework/ui/LoadiongUI.h"
#include "framework/ui/QuitRoomComponent.h"

namespace rt {
namespace {

constexpr int kFramesPerSecond = 100;
constexpr float kTurnDegrees = 100, kTurnSeconds = 5;
constexpr float kHalfSpinDegrees = 180, kHalfSpinSeconds = 1;
constexpr float kPlayDelaySeconds = 0.1f;

Tween TurnClockwise(Object& wheel, float degrees, float seconds) {
    return tween::BlendableRotateBy(wheel, {0, 0, -degrees}, seconds).SetEase(Ease::kLinear);
}

}  // namespace

void LoadScene_MainUIControl::Fields(FieldVisitor& field) {
    field("BackGin", BackGin);
    field("OpenRest", OpenRest);
    field("OpenSetting", OpenSetting);
    field("Play", Play);
    field("Rest", Rest);
    field("Setting", Setting);
    field("LoadSceneGame", LoadSceneGame);
}

void LoadScene_MainUIControl::OnStart() {
    TT = this;
    QuitRoomComponent::Inst->Entity().SetActive(false);
    time::SetTargetFrameRate(kFramesPerSecond);
    BackGin->Entity().SetAsFirstSibling();
    BackGin->onClick.Subscribe(this, &LoadScene_MainUIControl::RotationBack);
    OpenRest->onClick.Subscribe(this, &LoadScene_MainUIControl::ListenOpenRest);
    OpenSetting->onClick.Subscribe(this, &LoadScene_MainUIControl::ListenOpenSetting);
    Play->onClick.Subscribe(this, &LoadScene_MainUIControl::LoadMain);
}

void LoadScene_MainUIControl::PlayTween() {
    Object& wheel = BackGin->Entity();
    tween::Kill(wheel);
    TurnClockwise(wheel, kTurnDegrees, kTurnSeconds).SetLoops(kEndless, Loop::kIncremental);
}

void LoadScene_MainUIControl::RotationBack() {
    if (isRotate) return;
    isRotate = true;
    Object& wheel = BackGin->Entity();
    // On kill, not on completion: entering a room kills every tween, and the wheel must answer taps afterwards.
    tween::NewSequence(this)
        .Append(TurnClockwise(wheel, kHalfSpinDegrees, kHalfSpinSeconds))
        .Append(TurnClockwise(wheel, kHalfSpinDegrees, kHalfSpinSeconds))
        .OnKill({this, [this] { isRotate = false; }});
}

void LoadScene_MainUIControl::ListenOpenRest() {
    Rest->SetActive(true);
    Setting->SetActive(false);
}

void LoadScene_MainUIControl::ListenOpenSetting() {
    Setting->SetActive(true);
    Rest->SetActive(false);
}

void LoadScene_MainUIControl::LoadMain() {
    for (int line = 0; line < 3; ++line) log::Debug("~~~");
    WakeLoadingScreen();
}

Task<> LoadScene_MainUIControl::WakeLoadingScreen() {
    co_await Seconds(kPlayDelaySeconds);
    LoadiongUI::TT->SetAwake();
    log::Debug("~~~");
}

}  // namespace rt
