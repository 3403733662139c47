#pragma once

#include "engine/core/Task.h"
#include "engine/scene/Object.h"

namespace rt {

class Button;

/// The title screen: the turning town, the Play button and the buttons that open the two dialogs.
class LoadScene_MainUIControl final : public Component {
public:
    static inline Ref<LoadScene_MainUIControl> TT;
    static Ref<LoadScene_MainUIControl> GetInstan() { return TT; }

    Ref<Button> BackGin;  ///< The wheel.
    Ref<Button> OpenRest, OpenSetting, Play;
    Ref<Object> Rest, Setting;  ///< The reset dialog and the settings dialog.
    Ref<Object> LoadSceneGame;  ///< What `ShowLogin` shows.
    bool isRotate = false;      ///< The wheel is spinning from a tap.

    void Fields(FieldVisitor& field) override;

    /// Starts the wheel's endless turn.
    void PlayTween();
    /// Spins the wheel once round, on top of its endless turn.
    void RotationBack();
    void ListenOpenRest();
    void ListenOpenSetting();
    /// What the Play button does.
    void LoadMain();
    void ShowLogin() { LoadSceneGame->SetActive(true); }

private:
    void OnStart() override;
    void OnEnable() override { PlayTween(); }
    /// A task, not a routine: a second quick press must still wake the loading screen after the first has hidden the
    /// title, and with it this component's object.
    Task<> WakeLoadingScreen();
};

}  // namespace rt
