#pragma once

#include "engine/core/Event.h"
#include "framework/core/BaseBehaviour.h"

namespace rt {

/// The one tilt of the game, on the root object: it turns an object out to an angle and back, as a bottle pours or
/// a character eats, and then runs a callback. It also serves as the one slot for a timed per-frame callback. Each
/// start replaces whatever ran before, without running its callbacks.
///
/// Angles are the object's local z rotation in degrees, read in [0, 360).
class ActionCase final : public BaseBehaviour {
public:
    static inline Ref<ActionCase> Inst;

    static constexpr float TiltTime = 0.7f;     ///< The outward sweep, in seconds.
    static constexpr float RestoreTime = 0.3f;  ///< The sweep back.

    /// `MainType`: what runs.
    static constexpr int kNothing = -1, kTilt = 0, kTimedCallback = 1;
    /// `RotateState`: the tilt's phase.
    static constexpr int kOutward = 0, kReturning = 1, kOutwardNegative = 2;
    /// `RotatecaseType`: a plain tilt, or one that pauses at rest before it ends.
    static constexpr int kPlain = 0, kWithPause = 1;
    /// `RunState` while the pause runs.
    static constexpr int kPausing = 1;

    Ref<Object> SpriteGame;  ///< The object being tilted.
    bool IsRotate = false;   ///< The per-frame step runs.
    int RotateState = kOutward;
    Callback<> afterAction;  ///< When the outward sweep reaches its angle.
    Callback<> ActionOver;   ///< When the tilt is over.
    float MaxMove = 0;       ///< The apex angle; negative for the other side.
    float BeginMove = 0;     ///< The rest angle, set again at the end.
    int RotatecaseType = kPlain;
    float AllTime = 0;     ///< The pause, or the timed callback's length, in seconds.
    float Reciprocal = 0;  ///< Seconds of the pause or of the timed callback so far.
    int RunState = 0;
    int MainType = kNothing;
    Callback<float> NowAction;  ///< The timed callback, given the seconds so far.

    /// A tilt out to `moveMax` and back to `beginMove`; `action` runs at the end. The apex callback and the variant
    /// stay as the last start that set them left them.
    void SetAwake(Object& reciveGame, Callback<> action, float moveMax, float beginMove);
    /// The same in the given phase: `kOutwardNegative` for a tilt to a negative angle.
    void SetAwake(Object& reciveGame, Callback<> action, float moveMax, float beginMove, int rotateState);
    /// A tilt with an apex callback `action` and an end callback `actionOver`; the variant `kWithPause` rests
    /// `moveTime` seconds before it ends. The phase stays as it was.
    void SetAwake(Object& reciveGame, Callback<> action, Callback<> actionOver, float moveMax, float beginMove,
                  float moveTime, int roCase);
    /// Calls `act` every frame for `rTime` seconds with the seconds so far, and once more at the end.
    void CasePlay(Callback<float> act, float rTime);
    /// At a drop: whatever runs stops, and a tilted object goes back to rest, its unit no longer busy.
    void OverDrag();

private:
    void OnCreate() override { Inst = this; }
    /// Every room starts with nothing running.
    void OnEnable() override;
    void OnUpdate() override;

    void StepPlain(float angle, float delta);
    void StepWithPause(float angle, float delta);
    void StepTimedCallback(float delta);
    /// The tilted object turned to `angle` about z, its other two angles kept.
    void Turn(float angle);
    /// The tilted object's local rotation set to (0, 0, `angle`).
    void Snap(float angle);
    float OutwardStep(float angle, float delta) const;
    float ReturnStep(float angle, float delta) const;
};

}  // namespace rt
