/*
 * Switches one canvas between the title screen and the loading view, writes the loading texts, and
 * starts or stops the title music. The title is left through `SetAwake`, which takes one of two
 * paths depending on `IsFitst`, and `SetLoginTrue` is the way back. `OnCreate` publishes the
 * component as `TT`, through which the settings dialog reaches `SetAudio`.
 */
#include "framework/ui/LoadiongUI.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Text.h"
#include "engine/ui/Text.h"
#include "framework/core/Init.h"
#include "framework/ui/LoadScene_MainUIControl.h"
#include "framework/units/GameObjectRoot.h"

namespace rt {

void LoadiongUI::Fields(FieldVisitor& field) {
    field("Base", Base);
    field("LoadContent", LoadContent);
    field("LoadPerCent", LoadPerCent);
    field("UIGame", UIGame);
    field("LoadGame", LoadGame);
}

void LoadiongUI::OnCreate() {
    TT = this;
    audio = GetComponent<AudioSource>();
    SetAudioTrue();
}

void LoadiongUI::SetAwake() {
    UIGame->SetActive(false);
    LoadGame->SetActive(true);
    SetText("正在初始化引擎");
    if (IsFitst) {
        // Start-up has already been begun, so the loading view shown a moment ago is hidden again
        // within the same call.
        SetLoadFalse();
        GameObjectRoot::RootMainScene().SetActive(true);
        return;
    }
    Base->GetComponent<Init>()->SetAwake();
    // Set only after the call above returns, so an exception from it leaves the next call on the
    // start-up path.
    IsFitst = true;
}

void LoadiongUI::SetLoginTrue() {
    GameObjectRoot::RootMainScene().SetActive(false);
    Entity().SetActive(true);
    UIGame->SetActive(true);
    LoadScene_MainUIControl::TT->PlayTween();
}

void LoadiongUI::SetLoadTrue() {
    LoadGame->SetActive(true);
    Entity().SetActive(true);
}

void LoadiongUI::SetLoadFalse() { LoadGame->SetActive(false); }

void LoadiongUI::SetText(std::string text) { LoadContent->text = std::move(text); }

void LoadiongUI::SetPercent(int percent) { SetPercent(ToText(percent) + "%"); }

void LoadiongUI::SetPercent(std::string text) { LoadPerCent->text = std::move(text); }

void LoadiongUI::SetAudio(bool on) {
    IsPlaying = on;
    on ? SetAudioTrue() : SetAudioFalse();
}

void LoadiongUI::SetAudioTrue() { audio->Play(); }

void LoadiongUI::SetAudioFalse() { audio->Stop(); }

}  // namespace rt
