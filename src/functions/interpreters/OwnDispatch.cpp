// The own-case interpreter's entry points: which function plays which case number.
#include <fmt/ranges.h>

#include <algorithm>
#include <stdexcept>

#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "functions/cases/FunctionManager.h"
#include "functions/cases/FunctionRule.h"
#include "functions/interpreters/OwnCases.h"

namespace rt {
namespace {

// Both ends are inclusive: 0 and 128 are turned away before the unit's components are looked up, 1
// and 127 go on.
constexpr int kFirstCase = 1, kLastCase = 127;

// One row of the dispatch table, tying a case number to the function that plays it.
struct OwnCase {
    using Play = void (*)(const own::Touch&);
    // The default lets a row name just its number and function; such a case then needs a unit with
    // function state. Being constexpr, it lets the whole table be a compile-time constant.
    constexpr OwnCase(int caseNumber, Play function, bool playsOnAnyUnit = false)
        : play(function), number(caseNumber), anyUnit(playsOnAnyUnit) {}

    Play play;
    int number;
    bool anyUnit;  ///< It plays also on a unit without function state.
};

// Every number that is neither here nor among the logged cases does nothing of its own.
constexpr OwnCase kCases[] = {
    {Case::kTurnWhileHeld, &own::TurnWhileHeld},
    {Case::kDispenser, &own::Dispenser},
    {Case::kCashMachine, &own::CashMachine},
    {Case::kSoundOnce, &own::SoundOnce},
    {Case::kBin, &own::BinSound},
    {Case::kSteppingMusic, &own::SteppingMusic},
    {Case::kMusicDevice, &own::MusicDevice},
    {Case::kPerformance, &own::Performance},
    {Case::kCameraFlash, &own::CameraFlash},
    {Case::kInstantCamera, &own::InstantCamera},
    {Case::kSparkle, &own::Sparkle, true},
    {Case::kEffectStep, &own::EffectStep},
    {Case::kPourWithoutSplash, &own::PourWithoutSplash},
    {Case::kDripHairColour, &own::DripHairColour},
    {Case::kPictureCycle, &own::PictureCycle},
    {Case::kSoundWithEffect, &own::SoundWithEffect},
    {Case::kTiltWithEffect, &own::TiltWithEffect},
    {Case::kDripHairColourWithEffect, &own::DripHairColourWithEffect},
    {Case::kFormWithContents, &own::FormWithContents},
    {Case::kBreakIntoUnits, &own::BreakIntoUnits},
    {Case::kSwapForm, &own::SwapForm},
    {Case::kSoundWhileHeld, &own::SoundWhileHeld},
    {Case::kHeldMusicPartner, &own::HeldMusicPartner},
    {Case::kOtherSwapForm, &own::OtherSwapForm},
    {Case::kSpriteToggle, &own::SpriteToggle},
    {Case::kSpawnOnTap, &own::SpawnOnTap, true},
    {Case::kSofaBed, &own::SofaBed},
    {Case::kOpenCloseSaved, &own::OpenCloseSaved},
    {Case::kTimedMove, &own::TimedMove},
    {Case::kPictureWhileHeld, &own::PictureWhileHeld},
    {Case::kTiltWithParticles, &own::TiltWithParticles},
    {Case::kOpenCloseAnimation, &own::OpenCloseAnimation},
    {Case::kSplitInTwo, &own::SplitInTwo},
    {Case::kCampfire, &own::Campfire},
    {Case::kBedding, &own::Bedding},
    {Case::kBeddingWhenEmpty, &own::BeddingWhenEmpty},
    {Case::kLongPerformance, &own::LongPerformance},
    {Case::kFoldOut, &own::FoldOut},
    {Case::kSpray, &own::Spray},
    {Case::kTapEffect, &own::TapEffect, true},
    {Case::kHotWaterDispenser, &own::HotWaterDispenser},
    {Case::kFullWhileHeld, &own::FullWhileHeld},
    {Case::kSwapWhileHeld, &own::SwapWhileHeld},
    {Case::kWashingMachine, &own::WashingMachine, true},
};

// Searches the rows from the top, so if a number were listed twice the first row would win. The
// pointer leads into the constant table and stays valid; null means that the number has no row.
const OwnCase* Find(int caseNumber) {
    const auto found = std::ranges::find(kCases, caseNumber, &OwnCase::number);
    return found == std::ranges::end(kCases) ? nullptr : &*found;
}

}  // namespace

// Plays one case on one unit: the range check comes first, then the logged cases, then the table.
// A number found in neither falls through without an error.
void FunctionRule::FunctionScriptPut(Object& target, int caseNumber, TriggerType moment) {
    log::Debug("{}", target.Name());
    log::Debug("{}", caseNumber);
    if (caseNumber < kFirstCase || caseNumber > kLastCase) return;
    // The state is null for a unit without `FunctionCompent`. `Touch::State` and
    // `Touch::Parameter` dereference it unchecked, so a function whose row allows any unit has to
    // test `state` before using them.
    const own::Touch touch{target, target.GetComponent<FunctionCompent>().Get(), moment};
    // A case that fails ends there, and the unit's next case still plays.
    Guard([&] {
        try {
            // Runs ahead of the null check below, so the logged cases may also be handed a touch
            // without state. A number that is logged does not reach the table.
            if (own::LogOnly(caseNumber, touch)) return;
            const OwnCase* found = Find(caseNumber);
            // On a unit without state, `kSparkle` still plays because its row sets `anyUnit`,
            // while `kCampfire` is passed over.
            if (found && (touch.state || found->anyUnit)) found->play(touch);
        } catch (const std::invalid_argument& malformed) {
            // `WholeNumber`, `AssetNumber` and `NeededPart` throw this type, so bad case data ends
            // up as one log line with the unit's name. Exceptions of other types pass on to
            // `Guard`.
            log::Error("{}: {}", target.Name(), malformed.what());
        }
    });
}

// Lists the numbers in table order. The cases that `LogOnly` handles are not included, though they
// are dispatched too.
std::vector<int> FunctionRule::PlayedOwnCases() {
    std::vector<int> numbers;
    for (const OwnCase& played : kCases) numbers.push_back(played.number);
    return numbers;
}

// Plays the cases in the order given, all with the same moment. Each has its own guard, and a
// number that is listed twice plays twice.
void FunctionManager::PlayOwn(Object& trigger, const std::vector<int>& cases, TriggerType type) {
    for (const int caseNumber : cases) FunctionRule::FunctionScriptPut(trigger, caseNumber, type);
}

}  // namespace rt
