/*
 * Holds the partner table of the cases and answers small lookups in fixed lists. FunctionManager
 * builds on GetColliderType: its pair query matches an active case with the passive one named
 * here, and its receptacle query looks for kNone. The relation is not symmetric throughout, so
 * asking for the partner of a partner does not always lead back to the first case. The yes-or-no
 * queries test membership in the lists that the class declares.
 */
#include "functions/cases/FunctionRule.h"

#include <algorithm>
#include <utility>

#include "engine/core/Engine.h"

namespace rt {
namespace {

/// Active side and partner. 1, 6, 7, 12 and 18 are listed as their own partners too, which any number not listed
/// is anyway.
constexpr std::pair<int, int> kPartners[] = {
    // Mutual pairs: each is the other's partner.
    {Case::kDispenser, Case::kFillUnderDispenser},
    {Case::kFillUnderDispenser, Case::kDispenser},
    {Case::kPourTarget, Case::kPourBottle},
    {Case::kPourBottle, Case::kPourTarget},
    {Case::kRack, Case::kHangOnRack},
    {Case::kHangOnRack, Case::kRack},
    {Case::kSilentPair, Case::kSilentPairPartner},
    {Case::kSilentPairPartner, Case::kSilentPair},
    {Case::kHead, Case::kPutOnHead},
    {Case::kPutOnHead, Case::kHead},
    {Case::kGrill, Case::kBrown},
    {Case::kBrown, Case::kGrill},
    {Case::kEmptyHolder, Case::kFillEmptyHolder},
    {Case::kFillEmptyHolder, Case::kEmptyHolder},
    {Case::kOtherSilentPair, Case::kOtherSilentPairPartner},
    {Case::kOtherSilentPairPartner, Case::kOtherSilentPair},
    {Case::kHeldMusic, Case::kHeldMusicPartner},
    {Case::kHeldMusicPartner, Case::kHeldMusic},
    {Case::kGrowingPlant, Case::kWateringCan},
    {Case::kWateringCan, Case::kGrowingPlant},
    {Case::kPlanter, Case::kSeedBag},
    {Case::kSeedBag, Case::kPlanter},
    {Case::kRandomItemGiver, Case::kReceiveRandomItem},
    {Case::kReceiveRandomItem, Case::kRandomItemGiver},
    {Case::kManhole, Case::kManholeCover},
    {Case::kManholeCover, Case::kManhole},
    {Case::kPuck, Case::kHockeyStick},
    {Case::kHockeyStick, Case::kPuck},
    {Case::kStayPoints, Case::kSitOnSeat},
    {Case::kSitOnSeat, Case::kStayPoints},
    {Case::kChangeLook, Case::kLookSource},
    {Case::kLookSource, Case::kChangeLook},
    {Case::kStorage, Case::kPutAway},
    {Case::kPutAway, Case::kStorage},
    // One way: the passive side answers to its own number.
    {Case::kGiftBox, Case::kSpecial},
    {Case::kMeetsSpecial, Case::kSpecial},
    {Case::kShowStatePicture, Case::kShowPictureBriefly},
    {Case::kPutIntoMachine, Case::kShowPictureBriefly},
    {Case::kFeedMachine, Case::kEatingMachine},
    {Case::kFillUnderHotWater, Case::kHotWaterDispenser},
    {Case::kFeedToothFairy, Case::kToothFairy},
    // Receptacles: found on the unit that something lands on.
    {Case::kBin, Case::kNone},
    {Case::kFreezer, Case::kNone},
    {Case::kMeltIce, Case::kNone},
    {Case::kRink, Case::kNone},
    {Case::kTakeIn, Case::kNone},
    {Case::kMannequin, Case::kNone},
    {Case::kQuietReceptacle, Case::kNone},
};

template <class List, class Value>
bool Holds(const List& list, Value value) {
    return std::ranges::find(list, value) != std::ranges::end(list);
}

}  // namespace

// The shared instance carries the caches of loaded resources; the lookups below are static and do
// not need it.
FunctionRule& FunctionRule::Inst() { return Service<FunctionRule>(); }

int FunctionRule::GetColliderType(int caseNumber) {
    // kGrill gives kBrown and kBrown gives kGrill, but kFeedMachine gives kEatingMachine, which
    // has no entry and so gives itself. A new one-way or receptacle case therefore needs its entry
    // in the table; without one it would look for its own number on the touched side.
    const auto entry = std::ranges::find(kPartners, caseNumber, &std::pair<int, int>::first);
    return entry == std::ranges::end(kPartners) ? caseNumber : entry->second;
}

bool FunctionRule::IsHumanCase(int caseNumber) { return Holds(HumanCase, caseNumber); }

// Takes an asset id, unlike the queries beside it, which take case numbers.
bool FunctionRule::IsSpecialCase(std::int64_t assetId) { return Holds(SpecialId, assetId); }

// The two sides of a pair can differ: kHangOnRack gives true and its partner kRack false, while
// kHead and kPutOnHead both give true. The answer thus depends on which side's number is passed.
bool FunctionRule::LayDownState(int caseNumber) { return Holds(NotLaydownGame, caseNumber); }

}  // namespace rt
