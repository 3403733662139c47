/*
 * Hides the dialog on `Close` and flips the music on a click of the switch, passing its own flag
 * on to `LoadiongUI`.
 */
#include "framework/ui/SettingControl.h"

#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/ui/LoadiongUI.h"

namespace rt {

void SettingControl::Fields(FieldVisitor& field) {
    field("Close", Close);
    field("IsMusic", IsMusic);
    field("MusicSp", MusicSp);
}

void SettingControl::OnStart() {
    Close->onClick.Subscribe(this, [this] { Entity().SetActive(false); });
    IsMusic->onClick.Subscribe(this, &SettingControl::ToggleMusic);
}

void SettingControl::ToggleMusic() {
    // Flipped first, since the picture and the music both follow the new value: from true, a click
    // gives false, sprite 1 and a stop.
    IsPlaying = !IsPlaying;
    IsMusic->GetComponent<Image>()->sprite = MusicSp.at(IsPlaying ? 0 : 1);
    LoadiongUI::TT->SetAudio(IsPlaying);
}

}  // namespace rt
