// The own cases that only write a line to the log: their units do all they do as pair, receptacle or set-up cases,
// or in components of their own.
#include <algorithm>

#include "engine/core/Log.h"
#include "functions/cases/Case.h"
#include "functions/interpreters/OwnCases.h"

namespace rt::own {
namespace {

/// What follows a case's text on its line.
enum class Then { kNothing, kAssetId, kObjectName };

struct LoggedCase {
    int number;
    const char* text;  ///< Null for the number alone.
    bool error = false;
    Then then = Then::kNothing;
};

constexpr LoggedCase kLogged[] = {
    {Case::kSilentPair, nullptr},
    {Case::kGrill, nullptr},
    {Case::kBrown, nullptr},
    {Case::kSeedBag, nullptr},
    {Case::kSeat, "50=========>"},
    {Case::kHeldMusic, "51=========>"},
    {Case::kGrowingPlant, "方案:58 ID:", false, Then::kObjectName},
    {Case::kClothesHanger, "68==========>>"},
    {Case::kRandomItemGiver, "69==========>>"},
    {Case::kFreezer, "====80"},
    {Case::kMeltIce, "===82"},
    {Case::kPuck, "冰球=====>"},
    {Case::kHockeyStick, "冰球杆=====>"},
    {Case::kStorage, "125~~~-"},
    {Case::kPutAway, "126~~~-"},
    {Case::kTrafficCone, "交通桶堆叠", true, Then::kAssetId},
    {Case::kPutIntoMachine, "======97", true},
    {Case::kPutOnEmpty, "钱 ====>", true, Then::kAssetId},
    {Case::kFeedToothFairy, "======122", true},
};

}  // namespace

bool LogOnly(int caseNumber, const Touch& touch) {
    const auto found = std::ranges::find(kLogged, caseNumber, &LoggedCase::number);
    if (found == std::ranges::end(kLogged)) return false;
    // A stack of traffic cones speaks only as it is set down.
    if (caseNumber == Case::kTrafficCone && !touch.Is(TriggerType::kDragEnd)) return true;
    std::string line = found->text ? found->text : std::to_string(caseNumber);
    if (found->then == Then::kAssetId) line += std::to_string(AssetIdOf(touch.target));
    if (found->then == Then::kObjectName) line += touch.target.Name();
    if (found->error) {
        log::Error("{}", line);
    } else {
        log::Debug("{}", line);
    }
    return true;
}

}  // namespace rt::own
