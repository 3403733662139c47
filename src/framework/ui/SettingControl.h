#pragma once

#include <vector>

#include "engine/scene/Object.h"

namespace rt {

class Button;
class Sprite;

/// The settings dialog, with its music switch.
class SettingControl final : public Component {
public:
    Ref<Button> Close, IsMusic;
    std::vector<Ref<Sprite>> MusicSp;  ///< The switch when the music is on, and when it is off.
    bool IsPlaying = true;

    void Fields(FieldVisitor& field) override;

private:
    void OnStart() override;
    void ToggleMusic();
};

}  // namespace rt
