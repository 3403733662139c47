#pragma once

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/anim/Tween.h"
#include "engine/core/Task.h"
#include "framework/assets/BundleHelper.h"
#include "framework/core/BaseBehaviour.h"
#include "framework/mainmap/MainSceneData.h"
#include "framework/units/Unit.h"

namespace rt {

class FarHouseComponent;
class HouseComponent;
class LeafComponent;
class WayLightComponent;
class WobbleComponent;

/// The main map: a wheel of eight slots round `GameObjectRoot::RootMainScene()`, on which sections of town are
/// loaded, turned, lit at night and unloaded again; and the sky, sun and return button that stay put while it turns.
class MainSceneManager final : public BaseBehaviour {
public:
    static constexpr int kFirstSectionKey = 100;  ///< Section 0's key in "MainManger"; 1 is "101", and so on.
    static constexpr std::int64_t kFarBack = 91, kSunMoon = 80, kReturnButton = 3724;
    static constexpr Vec3 kSunMoonPlace{2, 26, 101};
    static constexpr Vec3 kReturnButtonPlace{-5.82f, 25.8f, -100};
    static constexpr float kHouseLightingSeconds = 0.2f;  ///< Between one house lighting up and the next.

    static inline Ref<MainSceneManager> Inst;

    std::map<std::string, std::vector<MainSceneData>> dict;  ///< The rows of each section, by section key.
    std::map<int, Ref<Object>> sceneDict;                    ///< The root of each loaded section.
    // The rest are by section index, which stands for the section's one root.
    std::unordered_map<int, std::vector<Ref<Unit>>> unitDict;
    std::unordered_map<int, std::vector<Ref<HouseComponent>>> houseDict;
    std::unordered_map<int, std::vector<Ref<WayLightComponent>>> wayLightDict;
    std::unordered_map<int, std::vector<Ref<WobbleComponent>>> wobbleDict;
    std::unordered_map<int, Ref<FarHouseComponent>> farHouseDict;
    std::unordered_map<int, Sequence> seqJumpDict;                 ///< Each house jumps in turn, for ever.
    std::unordered_map<int, std::vector<Ref<Object>>> holderDict;  ///< What carries leaves and fliers round the hub.
    Ref<Unit> unitSun, unitBack, unitReturn;

    /// Reads the rows of every section from "MainManger".
    Task<> OnAwake();

    /// The number of sections.
    int Count() const { return static_cast<int>(dict.size()); }
    /// The root of a loaded section, or nothing.
    Ref<Object> operator[](int index) const;

    /// Loads section `index`, turned by `angle` degrees on the wheel. A section is on the wheel once: a second load
    /// of it waits for the first.
    Task<> LoadAsync(int index, int angle, ProgressSink progress = nullptr);
    /// Takes a section off the wheel, also one that is still loading.
    void UnLoad(int index);
    void UnLoadAll();
    /// Turns a loaded section to another place on the wheel; its leaves go with it.
    void PlaceSection(int index, float angle);

    /// Shows the loaded sections, with their camera, the turning and the units that stay put.
    void Show();
    void Hide();

    void PlayWobbleBySceneIndex();
    /// Night: the houses light up one by one, the street lights and far houses at once.
    void OpenLights();
    /// Day.
    void CloseLights();

private:
    /// A section being built.
    struct Loading {
        bool cancelled = false;
        TaskSource done;
    };

    void OnCreate() override { Inst = this; }

    Task<> BuildSection(int index, int angle, ProgressSink progress, std::shared_ptr<Loading> loading);
    /// Brings one row's unit to life on the section.
    void PlaceRow(int index, Object& root, Unit& unit, const MainSceneData& row, int angle);
    void LoadBase();
    /// Takes the touch state machine off a map unit: nothing on the map is dragged. It stands in MapTouch.cpp.
    static void KeepStill(Unit& unit);
    /// Ends the load of a section, if one is running, and lets whoever waits for it go on.
    void StopLoading(int index);
    void SwitchLights(bool on);
    /// The houses one after another, that many seconds apart; the street lights and the far houses at once.
    void SwitchSectionLights(int index, bool on, float secondsBetweenHouses);

    std::map<int, std::shared_ptr<Loading>> loading_;
};

}  // namespace rt
