#pragma once

// The own-case interpreter's cases: how one unit reacts to its own taps and drags. Each case is one function, in a
// file by theme; `OwnDispatch.cpp` maps case numbers to them.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Text.h"
#include "functions/cases/ColliderData.h"
#include "functions/cases/FunctionCompent.h"

namespace rt::own {

/// One call of the interpreter: the unit's object, its function state and the touch moment.
struct Touch {
    Object& target;
    FunctionCompent* state;  ///< Never null, except for the cases that need none.
    TriggerType moment;

    FunctionCompent& State() const { return *state; }
    bool Is(TriggerType other) const { return moment == other; }
    /// The parameter of the unit's first case with that number; "0" without one.
    std::string Parameter(int caseNumber) const { return state->GetCaseType(caseNumber); }
};

// Shared by the themes.

/// The fields of a parameter, joined by '&'.
std::vector<std::string> Fields(std::string_view parameter);
/// Both throw a `std::invalid_argument` naming the case when the text is not a decimal number: a malformed
/// parameter ends its case where it is read.
int WholeNumber(std::string_view text, int caseNumber);
std::int64_t AssetNumber(std::string_view text, int caseNumber);
/// Whether a case's parameter asks for its sound or effect to loop.
bool IsLooping(std::string_view parameter);
/// The asset id of the unit on that object; 0 for none.
std::int64_t AssetIdOf(const Object& unit);
/// The part of the unit listed under that key; nothing when it is not listed.
Ref<Object> PartOf(const Object& unit, std::string_view key);
/// The same, for a case that cannot go on without it: throws a `std::invalid_argument`.
Object& NeededPart(const Object& unit, std::string_view key);
/// Whether any unit lies on a surface below that part.
bool HoldsUnits(Object& part);
/// Shows or hides every surface of the unit, with whatever lies on it.
void ShowSurfaces(Object& unit, bool shown);

// Pouring, dripping and tilting while dragged (OwnPouring.cpp).
void PourWithoutSplash(const Touch& touch);
void DripHairColour(const Touch& touch);
void TiltWithEffect(const Touch& touch);
void DripHairColourWithEffect(const Touch& touch);
void TiltWithParticles(const Touch& touch);

// What a held item does (OwnHeld.cpp).
void TurnWhileHeld(const Touch& touch);
void SoundWhileHeld(const Touch& touch);
void PictureWhileHeld(const Touch& touch);
void Spray(const Touch& touch);
void FullWhileHeld(const Touch& touch);
void SwapWhileHeld(const Touch& touch);

// Units made by a case (OwnSpawning.cpp).
void CashMachine(const Touch& touch);
void InstantCamera(const Touch& touch);
void BreakIntoUnits(const Touch& touch);
void SpawnOnTap(const Touch& touch);
void SplitInTwo(const Touch& touch);

// Sounds, animations and effects played once (OwnSounds.cpp).
void Dispenser(const Touch& touch);
void HotWaterDispenser(const Touch& touch);
void SoundOnce(const Touch& touch);
void BinSound(const Touch& touch);
void SteppingMusic(const Touch& touch);
/// The next lamp of the music device, and its tune.
void MusicDevice(const Touch& touch);
void Performance(const Touch& touch);
void LongPerformance(const Touch& touch);
void CameraFlash(const Touch& touch);
void Sparkle(const Touch& touch);
void EffectStep(const Touch& touch);
void SoundWithEffect(const Touch& touch);
void HeldMusicPartner(const Touch& touch);
void TapEffect(const Touch& touch);

// Pictures and alternative forms (OwnForms.cpp).
void PictureCycle(const Touch& touch);
void FormWithContents(const Touch& touch);
void SwapForm(const Touch& touch);
void OtherSwapForm(const Touch& touch);
void SpriteToggle(const Touch& touch);
void Bedding(const Touch& touch);
void BeddingWhenEmpty(const Touch& touch);

// Furniture and devices that open, fold and burn (OwnDevices.cpp).
void SofaBed(const Touch& touch);
void OpenCloseSaved(const Touch& touch);
void TimedMove(const Touch& touch);
void OpenCloseAnimation(const Touch& touch);
void Campfire(const Touch& touch);
void FoldOut(const Touch& touch);

// The home's machines (OwnMachines.cpp).
void WashingMachine(const Touch& touch);

// The cases that only write to the log (OwnLogged.cpp).
/// Writes the case's line; false for a number that has none.
bool LogOnly(int caseNumber, const Touch& touch);

}  // namespace rt::own
