#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "behaviours/props/PlantState.h"
#include "engine/scene/Routine.h"
#include "framework/core/BaseBehaviour.h"
#include "interaction/surfaces/PlatformComponent.h"

namespace rt {

class Unit;

/// A planting pit in the garden: a surface that takes one seedling, which the watering can grows stage by stage into
/// a plant whose fruit is picked one by one. The shovel digs it out or fills it in.
class Pit final : public BaseBehaviour {
public:
    /// The seedling that a seed puts into a pit until it is watered.
    static constexpr std::int64_t kSeedling = 3282;

    Ref<Object> shade;  ///< The soil cover, shown while the pit is filled in.
    PlantState state = PlantState::Null;
    Ref<PlatformComponent> platformComponent;  ///< The pit's surface; its own when the template leaves it empty.
    bool isPit = true;                         ///< Dug out, rather than filled in.
    bool isLock = false;                       ///< The shovel has just been at work.
    bool IsPlayingOwn = false;                 ///< A growth step is running.
    int cultivateId = 0;                       ///< What the pending seedling becomes when watered; 0 for none.

    void Fields(FieldVisitor& field) override {
        field("shade", shade);
        field("platformComponent", platformComponent);
        field("isPit", isPit);
    }

    PlantState State() const { return state; }
    int GetCultivateId() const { return cultivateId; }

    /// Plants a pending seed, then takes one growth step.
    void Grow();
    /// Puts a seedling of template `id` into the empty pit, to become the plant `cid`.
    void Cultivate(std::int64_t id, int cid);
    /// Digs the pit out or fills it in; at most once a second.
    void Shovel();
    /// Makes `mount` of `unit` a fruit that a press picks as a new unit of `target`.
    void AddMountGame(Unit& unit, Object& mount, std::int64_t target);
    void Excavate();
    void Bury();
    /// Plays `AnimatorName` of the unit's growth skeleton, and `action` after `AudioTime` seconds and a frame.
    void SetEffectPlay(Unit& unit, bool IsActive, bool loop, float AudioTime, float ScaleTime,
                       const std::string& AnimatorName, std::function<void()> action);

    /// The units that stand in the pit, front to back as they are drawn.
    std::vector<Ref<Unit>> Planted() const;

private:
    static constexpr float kShovelLockSeconds = 1;
    /// How much higher the plant stands than the seedling it comes from.
    static constexpr float kPlantRise = 0.1f;

    void OnCreate() override;
    Routine Unlock();
    Routine PlayThen(Ref<Object> effect, float seconds, std::function<void()> action);
    void Grown(Ref<Unit> old, std::int64_t next);
    void Pick(Ref<Unit> plant, Object& mount, std::int64_t target);
    void Harvested(Ref<Unit> plant);
    Routine ClearAfter(float seconds);
};

}  // namespace rt
