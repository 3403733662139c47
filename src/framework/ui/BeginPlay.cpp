#include "framework/ui/BeginPlay.h"

#include "engine/anim/VideoPlayer.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace rt {
namespace {

/// Gives the video time to start, and keeps the tap that opened the game from skipping it.
constexpr float kShortestIntroSeconds = 0.5f;

bool IsPressed() { return input::IsTouchDevice() ? input::TouchCount() > 0 : input::WasPressed(MouseButton::kLeft); }

}  // namespace

void BeginPlay::Fields(FieldVisitor& field) {
    field("VP", VP);
    field("Back", Back);
}

void BeginPlay::OnCreate() {
    Back->SetActive(false);
    Playing = true;
}

void BeginPlay::OnUpdate() {
    if (!Playing) return;
    WaitYanchi += time::Delta();
    if (WaitYanchi <= kShortestIntroSeconds || (VP->IsPlaying() && !IsPressed())) return;
    Playing = false;
    VP->Entity().SetActive(false);
    Back->SetActive(true);
}

}  // namespace rt
