// The pair interpreter's dispatch: the first unit's case, then, unless that ends the call, the second unit's answer.
#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "functions/cases/Case.h"
#include "functions/cases/FunctionManager.h"
#include "functions/cases/FunctionRule.h"
#include "functions/interpreters/PairCases.h"
#include "functions/interpreters/PairParts.h"

namespace rt {
namespace {

using namespace pair;

/// What each first case does. A number that is not listed does nothing, and the second case runs.
constexpr std::pair<int, FirstCase> kFirstCases[] = {
    {Case::kFillUnderDispenser, FillUnderDispenser},
    {Case::kPourBottle, PourBottle},
    {Case::kBin, TakeInAndRemove},
    {Case::kPutOnHead, PutOnHead},
    {Case::kGrill, LogFirst},
    {Case::kBrown, Brown},
    {Case::kFillEmptyHolder, FillEmptyHolder},
    {Case::kDripHairColourWithEffect, LogFirst},
    {Case::kLoggedPair, LogFirst},
    {Case::kSeat, LogFirst},
    {Case::kHeldMusic, LogFirst},
    {Case::kHeldMusicPartner, LogFirst},
    {Case::kGrowingPlant, LogFirst},
    {Case::kSeedBag, Sow},
    {Case::kClothesHanger, LogFirst},
    {Case::kRandomItemGiver, LogFirst},
    {Case::kReceiveRandomItem, ReceiveRandomItem},
    {Case::kManholeCover, CoverManhole},
    {Case::kLoggedThrice, LogFirst},
    {Case::kFreezer, Freeze},
    {Case::kSmokeAndChangeForm, SmokeAndChangeForm},
    {Case::kMeltIce, MeltIce},
    {Case::kPuck, LogFirst},
    {Case::kSnap, Snap},
    {Case::kShowStatePicture, ShowStatePicture},
    {Case::kPutIntoMachine, PutIntoMachine},
    {Case::kStayPoints, LogFirst},
    {Case::kSitOnSeat, SitOnSeat},
    {Case::kTakeIn, TakeInWithPicture},
    {Case::kPutOnEmpty, PutOnEmpty},
    {Case::kChangeLook, ChangeLook},
    {Case::kFillUnderHotWater, FillUnderHotWater},
    {Case::kPutAway, PutAway},
    {Case::kHangOnRack, HangOnRack},
};

/// What each second case does; the others do nothing.
constexpr std::pair<int, SecondCase> kSecondCases[] = {
    {Case::kGrowingPlant, Grow},
    {Case::kManhole, Manhole},
    {Case::kPuck, Hit},
    {Case::kShowPictureBriefly, ShowPictureBriefly},
    {Case::kStayPoints, LogSecond},
    {Case::kTakeIn, LogSecond},
    {Case::kEatingMachine, FeedEatingMachine},
    {Case::kToothFairy, FeedToothFairy},
    {Case::kMannequin, LogSecond},
    {Case::kHotWaterDispenser, LogSecond},
};

// The type and length of the table are deduced from the array, so one search serves both tables.
// Rows may stand in any order; if a number were listed twice, the earlier row would win.
template <class Handler, std::size_t size>
Handler Find(const std::pair<int, Handler> (&table)[size], int caseNumber) {
    const auto entry = std::ranges::find(table, caseNumber, &std::pair<int, Handler>::first);
    // Null stands for an unlisted number, so callers test the handler before they call it.
    return entry == std::end(table) ? nullptr : entry->second;
}

// A message from AssetIdIn names the case but not the units, so both names are added here.
void LogMalformed(const PairCall& call, const MalformedParameter& malformed) {
    log::Error("{} meets {}: {}", call.trigger.Name(), call.beTrigger.Name(), malformed.what());
}

/// A malformed parameter ends its own case, and the second case still runs.
Next RunFirst(FirstCase first, const PairCall& call) {
    // Other exceptions pass through to the caller. Nothing is rolled back, so a handler should
    // check its parameter before it changes state: PourBottle throws before it marks the bottle
    // busy, and the bottle can be used again.
    try {
        return first(call);
    } catch (const MalformedParameter& malformed) {
        LogMalformed(call, malformed);
        return Next::kSecondCase;
    }
}

// A second case returns nothing and is the last step of the call, so after a malformed parameter
// only the log line is left to do.
void RunSecond(SecondCase second, const PairCall& call) {
    try {
        second(call);
    } catch (const MalformedParameter& malformed) {
        LogMalformed(call, malformed);
    }
}

}  // namespace

void FunctionRule::FunctionScriptPut(Object& triggerGame, int case1, Object& beTriggerGame, int case2,
                                     TriggerType type) {
    log::Debug("{}", triggerGame.Name());
    log::Debug("{}", case1);
    log::Debug("{}", beTriggerGame.Name());
    log::Debug("{}", case2);
    // Both components are looked up once for the whole call. Either can be null, which is why the
    // handlers test triFun and beFun before using them.
    const PairCall call{.trigger = triggerGame,
                        .triFun = triggerGame.GetComponent<FunctionCompent>(),
                        .beTrigger = beTriggerGame,
                        .beFun = beTriggerGame.GetComponent<FunctionCompent>(),
                        .case1 = case1,
                        .case2 = case2,
                        .type = type};
    // An unlisted case1 gives a null handler, so the test stops there and the second case still
    // runs. With kManholeCover against kManhole, CoverManhole ends the call during a drag, so
    // Manhole closes the opening only at the drag's end.
    if (const FirstCase first = Find(kFirstCases, case1); first && RunFirst(first, call) == Next::kEndCall) return;
    if (const SecondCase second = Find(kSecondCases, case2)) RunSecond(second, call);
}

std::vector<int> FunctionRule::PlayedFirstCases() {
    std::vector<int> numbers;
    for (const auto& [number, first] : kFirstCases) {
        // Handlers are compared by address, so a number counts as played when its row holds
        // something other than LogFirst. The result keeps the table's order.
        if (first != LogFirst) numbers.push_back(number);
    }
    return numbers;
}

std::vector<int> FunctionRule::PlayedSecondCases() {
    std::vector<int> numbers;
    for (const auto& [number, second] : kSecondCases) {
        // The two lists are independent: kTakeIn is left out here because its second case only
        // logs, yet PlayedFirstCases includes it.
        if (second != LogSecond) numbers.push_back(number);
    }
    return numbers;
}

// The unit passed first, with bCase, takes the role of the call's trigger and is looked up among
// the first cases; the other unit answers with caseNumber.
void FunctionManager::Play(Object& beTrigger, int bCase, Object& trigger, int caseNumber, TriggerType type) {
    FunctionRule::FunctionScriptPut(beTrigger, bCase, trigger, caseNumber, type);
}

}  // namespace rt
