/*
 * Advances, once a frame, either the tilt of one object or a timed callback, as MainType selects.
 * The SetAwake overloads and CasePlay fill the shared fields and raise IsRotate. OnUpdate then
 * reads the angle back from the object and hands it to StepPlain or StepWithPause, which move
 * through the phases and run the callbacks. All starts share one set of fields, so a value that a
 * start does not write carries over from the one before.
 */
#include "functions/helpers/ActionCase.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "functions/cases/FunctionCompent.h"

namespace rt {
namespace {

/// A tilt back is over once the angle is this near rest, from either side.
constexpr float kRestBelow = 1, kRestAbove = 350;
/// A tilt to a negative angle starts just below a full turn, so that it reads as one.
constexpr float kJustBelowFullTurn = 359;
constexpr float kFullTurn = 360;
/// An angle read as 0: rest.
constexpr float kAtRest = 1e-3f;

bool IsAtRest(float angle) { return angle < kAtRest || angle > kFullTurn - kAtRest; }

}  // namespace

void ActionCase::OnEnable() {
    log::Debug("actionCast ONEN");
    MainType = kNothing;
    MaxMove = 0;
    BeginMove = 0;
    SpriteGame = nullptr;
    afterAction = nullptr;
    ActionOver = nullptr;
    NowAction = nullptr;
    RotateState = kOutward;
    IsRotate = true;
    AllTime = 0;
    Reciprocal = 0;
    RotatecaseType = kPlain;
    RunState = 0;
}

void ActionCase::SetAwake(Object& reciveGame, Callback<> action, float moveMax, float beginMove) {
    MainType = kTilt;
    MaxMove = moveMax;
    BeginMove = beginMove;
    SpriteGame = reciveGame;
    ActionOver = std::move(action);
    IsRotate = true;
}

void ActionCase::SetAwake(Object& reciveGame, Callback<> action, float moveMax, float beginMove, int rotateState) {
    SetAwake(reciveGame, std::move(action), moveMax, beginMove);
    RotateState = rotateState;
}

void ActionCase::SetAwake(Object& reciveGame, Callback<> action, Callback<> actionOver, float moveMax, float beginMove,
                          float moveTime, int roCase) {
    // The four-argument overload stores its callback as the end callback, so `actionOver` goes
    // through it, and `action` becomes the apex callback below.
    SetAwake(reciveGame, std::move(actionOver), moveMax, beginMove);
    afterAction = std::move(action);
    AllTime = moveTime;
    Reciprocal = 0;
    RotatecaseType = roCase;
}

void ActionCase::CasePlay(Callback<float> act, float rTime) {
    NowAction = std::move(act);
    AllTime = rTime;
    MainType = kTimedCallback;
    IsRotate = true;
}

void ActionCase::OverDrag() {
    // Cleared before the early returns, which leave IsRotate as it was: with kNothing, OnUpdate
    // does no more work even then. Neither tilt callback runs on this path.
    MainType = kNothing;
    if (!SpriteGame) return;
    const Ref<FunctionCompent> state = SpriteGame->GetComponentInParent<FunctionCompent>();
    if (!state) return log::Error("<FunctionCompent>() 不存在");
    if (state->IsPlayingOwn()) state->SetIsPlayingOwn(false);
    SpriteGame->SetLocalRotation(kNoRotation);
    RotateState = kOutward;
    IsRotate = false;
    SpriteGame = nullptr;
}

void ActionCase::OnUpdate() {
    if (!IsRotate) return;
    const float delta = time::Delta();
    if (MainType == kTimedCallback) return StepTimedCallback(delta);
    if (MainType != kTilt || !SpriteGame) return;
    const float angle = SpriteGame->LocalEulerAngles().z;
    if (RotatecaseType == kPlain) StepPlain(angle, delta);
    if (RotatecaseType == kWithPause) StepWithPause(angle, delta);
}

void ActionCase::StepPlain(float angle, float delta) {
    switch (RotateState) {
        case kOutward:
            // The sweep has no clock of its own: each frame adds to the angle read back from the
            // object until it reaches MaxMove.
            if (angle < MaxMove) return Turn(OutwardStep(angle, delta));
            Snap(MaxMove);
            RotateState = kReturning;
            return afterAction();
        case kOutwardNegative:
            // From rest the angle reads 0, and 0 - 360 lies below any usual negative apex, so the
            // sweep would end before it began. Starting at 359 gives -1 instead. With MaxMove at
            // -70 the sweep then runs down until the angle reads 290.
            if (IsAtRest(angle)) {
                Snap(kJustBelowFullTurn);
                angle = kJustBelowFullTurn;
            }
            if (angle - kFullTurn > MaxMove) return Turn(OutwardStep(angle, delta));
            Snap(MaxMove);
            // The phase changes before the callback, so a start or an OverDrag made inside it has
            // the last word.
            RotateState = kReturning;
            return afterAction();
        case kReturning:
            // A last step past zero reads close to a full turn: 3 turned by -4 becomes 359, which
            // is above kRestAbove, so the return ends there. A negative tilt climbs from 290, say,
            // and ends once it passes 350.
            if (angle >= kRestBelow && angle <= kRestAbove) return Turn(ReturnStep(angle, delta));
            Snap(BeginMove);
            RotateState = kOutward;
            // Lowered before the callback, so that a new tilt started inside ActionOver can raise
            // it again and keep running.
            IsRotate = false;
            return ActionOver();
    }
}

void ActionCase::StepWithPause(float angle, float delta) {
    // The pause is tested before the phase: RotateState is already back at kOutward, and the angle
    // at rest would start the outward sweep again.
    if (RunState == kPausing) {
        if (Reciprocal < AllTime) {
            Reciprocal += delta;
            return;
        }
        Snap(BeginMove);
        Reciprocal = 0;
        RunState = 0;
        IsRotate = false;
        return ActionOver();
    }
    switch (RotateState) {
        case kOutward:
            // A negative apex is reached at once: no angle reads below it.
            if (angle < MaxMove) return Turn(OutwardStep(angle, delta));
            log::Debug("IsHere");
            afterAction();
            // The apex callback may have called OverDrag, which clears the object; Snap would then
            // have nothing to turn.
            if (!SpriteGame) return;
            Snap(MaxMove);
            RotateState = kReturning;
            return;
        case kReturning:
            if (angle >= kRestBelow && angle <= kRestAbove) return Turn(ReturnStep(angle, delta));
            Snap(BeginMove);
            RotateState = kOutward;
            RunState = kPausing;
            return;
    }
}

void ActionCase::StepTimedCallback(float delta) {
    Reciprocal += delta;
    if (Reciprocal < AllTime) return NowAction(Reciprocal);
    // The last call gets the time really reached, not AllTime: with a length of 1, a frame that
    // ends at 1.02 passes 1.02.
    NowAction(Reciprocal);
    AllTime = 0;
    Reciprocal = 0;
    MainType = kNothing;
    IsRotate = false;
}

void ActionCase::Turn(float angle) {
    const Vec3 angles = SpriteGame->LocalEulerAngles();
    SpriteGame->SetLocalEulerAngles({angles.x, angles.y, angle});
}

void ActionCase::Snap(float angle) { SpriteGame->SetLocalEulerAngles({0, 0, angle}); }

float ActionCase::OutwardStep(float angle, float delta) const {
    // From 0 to 70 with a frame of 0.02 seconds, a step is 0.02 * 70 / 0.7 = 2 degrees. A negative
    // MaxMove makes it negative.
    return angle + delta * (MaxMove - BeginMove) / TiltTime;
}

float ActionCase::ReturnStep(float angle, float delta) const {
    // The negative divisor turns the sweep round: from an apex of 60 with a frame of 0.02 seconds,
    // a step is -4 degrees.
    return angle + delta * (MaxMove - BeginMove) / -RestoreTime;
}

}  // namespace rt
