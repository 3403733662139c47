#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Task.h"
#include "framework/assets/BundleHelper.h"
#include "framework/core/BaseBehaviour.h"
#include "framework/units/Unit.h"

namespace rt {

/// The rooms' definitions, and the room being played: it builds a room, shows it and hides it again.
class SceneManager final : public BaseBehaviour {
public:
    static inline Ref<SceneManager> Inst;

    std::map<std::string, std::vector<std::string>> dict;  ///< Each room's definition, one room line a piece.
    Ref<Unit> unitAddPlayerView;
    Ref<Unit> unitSunMoon;  ///< While a room is shown.
    Ref<Unit> unitCamera;   ///< While a room is shown.
    std::string NowScene;   ///< The room being played, or the last one.
    /// From the moment a room is built until it is saved or given up: closing the game then saves it.
    bool isVisiting = false;

    /// Loads the definitions.
    Task<> OnAwake();
    /// Enters a room: loads its templates, builds it from its save or its definition and shows it with its panel and
    /// panning. Fails for a room that is not there; what it has built then stays, for `Abandon`.
    Task<> Load(std::string name, ProgressSink progress = nullptr);
    /// Takes down what a failed `Load` left, and saves nothing.
    Task<> Abandon();
    /// Gives every unit back and drops the room's pools; what was no unit, such as the sun's holder, goes too.
    static Task<> ClearRoom();

    /// The camera and the sun or moon, and the order of the walls, the sun and the sky.
    void Show();
    /// Removes the camera and the sun or moon.
    void Hide();
    void UnLoad();
    /// Lets the surfaces take what lies on them; half a second after the room is built.
    void AddToPlatform();
    /// Units that the room does not let the player move lose their drag and drop behaviours.
    void RemoveComponent();
    /// Gives the room's units their function cases; `isReload` for a room restored from its save.
    static void InstanFunctionGame(bool isReload);
    /// Replays the case each unit was saved in.
    static void ChangeState();
    /// Lets the tilt and timed callbacks run, or stops them.
    static void EnableActionCase(bool enabled);
    /// Whatever is being dragged or is still landing comes to rest, so that it is saved where it ends up.
    static void LandAllInFlight();

    /// Switches the touch picker on or off: it sees nothing while a room or the map loads.
    static void SetTouch(bool on);

private:
    static constexpr float kSurfacesWaitSeconds = 0.5f;
    static constexpr Vec3 kSunMoonStart{-5, 1.5f, 0};

    void OnCreate() override;
    void OnQuitting();
    /// The sky takes no taps: they would start its cases.
    static void StopTaps(Object& sky);
    /// Tells the drops how large the room is, in world units.
    static void FitDropsTo(Vec2 roomSize);

    Ref<Object> loadingView_;
};

}  // namespace rt
