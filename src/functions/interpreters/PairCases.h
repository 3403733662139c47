#pragma once

#include "engine/scene/Object.h"
#include "functions/cases/ColliderData.h"
#include "functions/cases/FunctionCompent.h"

// The pair cases: what a dragged or dropped unit and the unit it meets do together. Each is one function, which the
// dispatch (PairInterpreter.cpp) picks by its number; the first unit's case comes first, then the second unit's.
namespace rt::pair {

/// One meeting of two units, as the touch road reports it.
struct PairCall {
    Object& trigger;              ///< The dragged or dropped unit.
    Ref<FunctionCompent> triFun;  ///< Its function state; none when it has no cases.
    Object& beTrigger;            ///< The unit it touches or lands on.
    Ref<FunctionCompent> beFun;   ///< Its function state; none when it has no cases.
    int case1 = 0;                ///< The first unit's case, or the landing target's receptacle case.
    int case2 = 0;                ///< The second unit's answer; 0 after a receptacle case.
    TriggerType type = TriggerType::kDrag;

    bool IsDrag() const { return type == TriggerType::kDrag; }
    bool IsDragEnd() const { return type == TriggerType::kDragEnd; }
};

/// Whether the second unit's case still runs after the first unit's.
enum class Next { kSecondCase, kEndCall };

using FirstCase = Next (*)(const PairCall&);
using SecondCase = void (*)(const PairCall&);

// Liquids (PairLiquids.cpp).
Next FillUnderDispenser(const PairCall& call);
Next FillUnderHotWater(const PairCall& call);
Next PourBottle(const PairCall& call);
Next FillEmptyHolder(const PairCall& call);

// Receptacles (PairReceptacles.cpp).
Next TakeInAndRemove(const PairCall& call);
Next TakeInWithPicture(const PairCall& call);

// Freezing and melting (PairIce.cpp).
Next Freeze(const PairCall& call);
Next MeltIce(const PairCall& call);

// Placing (PairPlacing.cpp).
Next PutOnHead(const PairCall& call);
Next ReceiveRandomItem(const PairCall& call);
Next CoverManhole(const PairCall& call);
void Manhole(const PairCall& call);
Next Snap(const PairCall& call);
Next SitOnSeat(const PairCall& call);
Next PutOnEmpty(const PairCall& call);
Next ChangeLook(const PairCall& call);
Next PutAway(const PairCall& call);

// Forms and state pictures (PairForms.cpp).
Next SmokeAndChangeForm(const PairCall& call);
Next ShowStatePicture(const PairCall& call);
Next PutIntoMachine(const PairCall& call);
void ShowPictureBriefly(const PairCall& call);

// Racks (PairRacks.cpp).
Next HangOnRack(const PairCall& call);

// Games (PairGames.cpp).
void Hit(const PairCall& call);

// Plants (PairPlants.cpp).
Next Sow(const PairCall& call);
Next Brown(const PairCall& call);
void Grow(const PairCall& call);

// Eating (PairEating.cpp).
void FeedEatingMachine(const PairCall& call);

// The tooth fairy (PairToothFairy.cpp).
void FeedToothFairy(const PairCall& call);

// Cases that only write a line (PairLogs.cpp).
Next LogFirst(const PairCall& call);
void LogSecond(const PairCall& call);

}  // namespace rt::pair
