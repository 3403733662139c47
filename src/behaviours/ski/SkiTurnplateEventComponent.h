#pragma once

#include <vector>

#include "framework/core/BaseBehaviour.h"

namespace rt {

class SkiLift;
class SkiResortTurnplate;
class SkiTurnplateEvent;
class Unit;

/// What the lift's button sets of a room share: whether the lift runs, which button shows, and the station they
/// start and stop. It lives on the root object (see `scene_registry`).
class SkiTurnplateEventComponent final : public BaseBehaviour {
public:
    bool isActive = false;                                       ///< The lift runs.
    std::vector<Ref<SkiTurnplateEvent>> skiTurnplateEventArray;  ///< In the order in which they joined.
    Ref<Unit> unit5004;
    Ref<SkiResortTurnplate> srt5004;
    std::vector<Ref<SkiLift>> skiLifts;
    bool isInit = false;  ///< A station with chairs was found.

    void Fields(FieldVisitor& field) override {
        field("isActive", isActive);
        field("isInit", isInit);
    }

    void AddTurnplateEvent(SkiTurnplateEvent& buttons);
    /// Every other button set shows the same button as `current`.
    void Ergodic(SkiTurnplateEvent& current);
    /// Starts the lift, or stops it.
    void Play();
    /// Finds the station and its chairs.
    void Init();
    void Begin();
    void Pause();

private:
    void OnStart() override { Init(); }
};

}  // namespace rt
