// The pair cases that only write a line: sides of pairs whose reaction lives elsewhere, or nowhere.
#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "functions/cases/Case.h"
#include "functions/interpreters/PairCases.h"

namespace rt::pair {
namespace {

struct LogLine {
    int caseNumber;
    log::Level level;
    const char* text;
    // Rows that leave this out are written once; kLoggedThrice sets 3.
    int times = 1;
};

// Each number that the dispatch sends to LogFirst needs a row here, or it logs nothing. The grill
// is the exception, since LogFirst builds its line at run time.
constexpr LogLine kFirstLines[] = {
    {Case::kDripHairColourWithEffect, log::Level::kDebug, "3434343434"},
    {Case::kLoggedPair, log::Level::kDebug, "4040404=======>"},
    {Case::kSeat, log::Level::kDebug, "50=========>"},
    {Case::kHeldMusic, log::Level::kDebug, "51=========>"},
    {Case::kHeldMusicPartner, log::Level::kDebug, "52=========>"},
    {Case::kGrowingPlant, log::Level::kDebug, "Case1:58"},
    {Case::kClothesHanger, log::Level::kDebug, "68==========>>"},
    {Case::kRandomItemGiver, log::Level::kDebug, "69==========>>"},
    {Case::kLoggedThrice, log::Level::kDebug, "=====79", 3},
    {Case::kPuck, log::Level::kError, "冰球杆"},
    {Case::kStayPoints, log::Level::kDebug, "~~~~~~~~~98"},
};

// Kept apart from the first lines because a number can stand in both with another text and level,
// as kStayPoints does.
constexpr LogLine kSecondLines[] = {
    {Case::kStayPoints, log::Level::kError, "眼镜架"},
    {Case::kTakeIn, log::Level::kError, "钱包"},
    {Case::kMannequin, log::Level::kError, "模特人偶"},
    {Case::kHotWaterDispenser, log::Level::kDebug, "热水出"},
};

template <std::size_t size>
void WriteLine(const LogLine (&lines)[size], int caseNumber) {
    const auto line = std::ranges::find(lines, caseNumber, &LogLine::caseNumber);
    // A number without a row is passed over silently.
    if (line == std::end(lines)) return;
    for (int time = 0; time < line->times; ++time) log::Write(line->level, line->text);
}

}  // namespace

// It serves many cases, so it reads the number back from the call to choose its line.
Next LogFirst(const PairCall& call) {
    // The grill names the moment too.
    if (call.case1 == Case::kGrill) {
        log::Debug("{}===============>{}", Case::kGrill, NameOf(call.type));
    } else {
        WriteLine(kFirstLines, call.case1);
    }
    // Logging never ends the call: kGrowingPlant logs here as a first case, while as a second case
    // it runs Grow.
    return Next::kSecondCase;
}

void LogSecond(const PairCall& call) { WriteLine(kSecondLines, call.case2); }

}  // namespace rt::pair
