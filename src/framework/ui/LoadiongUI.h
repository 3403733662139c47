#pragma once

#include <string>

#include "engine/scene/Object.h"

namespace rt {

class AudioSource;
class Text;

/// The canvas that holds the title screen and the loading view, and plays the title music.
class LoadiongUI final : public Component {
public:
    static inline Ref<LoadiongUI> TT;
    static Ref<LoadiongUI> GetInstan() { return TT; }

    Ref<Object> Base;  ///< Carries `Init`.
    Ref<Text> LoadContent, LoadPerCent;
    Ref<Object> UIGame;    ///< The title screen.
    Ref<Object> LoadGame;  ///< The loading view.
    Ref<AudioSource> audio;
    bool IsPlaying = true;  ///< Whether the player wants music, even while a room keeps it silent.
    bool IsFitst = false;   ///< Start-up has been started.

    void Fields(FieldVisitor& field) override;

    /// Leaves the title screen: for start-up the first time, and from then on straight for the main map.
    void SetAwake();
    /// Goes back from the main map to the title screen.
    void SetLoginTrue();

    /// Show and hide the loading view.
    void SetLoadTrue();
    void SetLoadFalse();
    void SetText(std::string text);
    void SetPercent(int percent);
    void SetPercent(std::string text);

    /// The player's choice.
    void SetAudio(bool on);
    /// Play and stop the music, leaving the player's choice as it is.
    void SetAudioTrue();
    void SetAudioFalse();
    void AudoLoad() {}

private:
    void OnCreate() override;
};

}  // namespace rt
