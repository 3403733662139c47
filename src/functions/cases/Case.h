#pragma once

// The numbers of the function cases. A unit's row of the table "FixedConfig" names its cases by type codes: the
// leading digit is the kind (`CaseKind`), the remaining digits the case number (`Case`). Pair cases come as an active
// side, which the dragged unit owns, and a passive side (its partner), which the touched unit owns.
namespace rt {

/// When a case runs: the leading digit of its type code.
namespace CaseKind {
inline constexpr int kTap = 1;          ///< The unit is tapped and released.
inline constexpr int kDrag = 2;         ///< The unit's drag begins, goes on and ends.
inline constexpr int kPassivePair = 4;  ///< A dragged unit with the active side touches this one.
inline constexpr int kActivePair = 5;   ///< This unit, dragged or dropped, touches one with the passive side.
}  // namespace CaseKind

/// What a case does; the same number may serve as a tap, drag, pair or receptacle case.
namespace Case {
inline constexpr int kNone = 0;  ///< No case, and the partner of the receptacle cases.
inline constexpr int kTurnWhileHeld = 1;
inline constexpr int kDispenser = 2;           ///< Pours when tapped; fills a cup held under it.
inline constexpr int kFillUnderDispenser = 3;  ///< A cup held under a dispenser.
inline constexpr int kPourTarget = 4;          ///< A container that a bottle pours into.
inline constexpr int kPourBottle = 5;
inline constexpr int kCashMachine = 6;
inline constexpr int kSoundOnce = 7;
inline constexpr int kRack = 8;  ///< Something hangs on its hooks.
inline constexpr int kHangOnRack = 9;
inline constexpr int kSilentPair = 10;  ///< Matched with its partner, and neither side reacts.
inline constexpr int kSilentPairPartner = 11;
inline constexpr int kBin = 13;   ///< Takes in what is dropped on it and removes it.
inline constexpr int kHead = 14;  ///< Where a hat goes.
inline constexpr int kPutOnHead = 15;
inline constexpr int kGrill = 16;
inline constexpr int kBrown = 17;          ///< Food that browns on a grill.
inline constexpr int kSteppingMusic = 18;  ///< A radio: each tap moves to the next station, past the last one off.
inline constexpr int kPerformance = 20;    ///< Sound, animation, pictures and an effect, for a while.
inline constexpr int kCameraFlash = 21;
inline constexpr int kInstantCamera = 22;  ///< Prints a photo.
inline constexpr int kSparkle = 23;
inline constexpr int kEffectStep = 26;
inline constexpr int kPourWithoutSplash = 27;
inline constexpr int kDripHairColour = 28;
inline constexpr int kPictureCycle = 29;
inline constexpr int kEmptyHolder = 30;
inline constexpr int kFillEmptyHolder = 31;
inline constexpr int kSoundWithEffect = 32;
inline constexpr int kTiltWithEffect = 33;
inline constexpr int kDripHairColourWithEffect = 34;
inline constexpr int kFormWithContents = 35;  ///< Turns into its other form, with what that carries.
inline constexpr int kBreakIntoUnits = 36;
inline constexpr int kOtherSilentPair = 37;
inline constexpr int kOtherSilentPairPartner = 38;
inline constexpr int kSwapForm = 39;
/// Matched as a pair case; only writes a line.
inline constexpr int kLoggedPair = 40;
inline constexpr int kSpecial = 43;  ///< The passive side of the gift box.
inline constexpr int kGiftBox = 44;
inline constexpr int kMeetsSpecial = 45;
inline constexpr int kSoundWhileHeld = 49;
inline constexpr int kSeat = 50;
inline constexpr int kHeldMusic = 51;  ///< Plays while a character holds it.
inline constexpr int kHeldMusicPartner = 52;
inline constexpr int kOtherSwapForm = 53;
inline constexpr int kSpriteToggle = 55;
inline constexpr int kSpawnOnTap = 56;
inline constexpr int kSofaBed = 57;
inline constexpr int kGrowingPlant = 58;
inline constexpr int kWateringCan = 59;
inline constexpr int kPlanter = 60;
inline constexpr int kSeedBag = 61;
inline constexpr int kFruitMounts = 62;
inline constexpr int kOpenCloseSaved = 63;  ///< Opens and closes; a closed state is saved with the room.
inline constexpr int kTimedMove = 64;
inline constexpr int kPictureWhileHeld = 65;
inline constexpr int kClothesHanger = 68;
inline constexpr int kRandomItemGiver = 69;
inline constexpr int kReceiveRandomItem = 70;
inline constexpr int kOwnGiftBox = 71;  ///< The gift box that wraps this item on the wrapping table.
inline constexpr int kBed = 72;
inline constexpr int kChair = 73;
inline constexpr int kManhole = 74;
inline constexpr int kManholeCover = 75;
inline constexpr int kWashingMachine = 77;
inline constexpr int kTiltWithParticles = 78;
/// Matched as a pair case; only writes a line three times.
inline constexpr int kLoggedThrice = 79;
inline constexpr int kFreezer = 80;
inline constexpr int kSmokeAndChangeForm = 81;
inline constexpr int kMeltIce = 82;
inline constexpr int kOpenCloseAnimation = 83;
inline constexpr int kRink = 84;
inline constexpr int kPuck = 85;
inline constexpr int kHockeyStick = 86;
inline constexpr int kSplitInTwo = 87;
inline constexpr int kPlace = 89;  ///< A character is put there as it is.
inline constexpr int kCampfire = 90;
inline constexpr int kSnap = 92;
inline constexpr int kTrafficCone = 93;
inline constexpr int kShowPictureBriefly = 94;
inline constexpr int kShowStatePicture = 95;
inline constexpr int kLoggedSetUp = 96;  ///< Only writes a line when its unit is set up.
inline constexpr int kPutIntoMachine = 97;
inline constexpr int kStayPoints = 98;  ///< Up to three seat slots for what is laid on it.
inline constexpr int kSitOnSeat = 99;
inline constexpr int kBedding = 100;
inline constexpr int kFoldingBed = 101;
inline constexpr int kBeddingWhenEmpty = 102;
inline constexpr int kTakeIn = 103;  ///< Takes in what is dropped on it, and changes its picture for a while.
inline constexpr int kPutOnEmpty = 104;
inline constexpr int kChangeLook = 106;
inline constexpr int kLookSource = 107;
inline constexpr int kLongPerformance = 108;
inline constexpr int kBedHeadRight = 109;
inline constexpr int kFoldOut = 110;
inline constexpr int kEatingMachine = 111;
inline constexpr int kFeedMachine = 112;
inline constexpr int kMannequin = 113;
inline constexpr int kSpray = 115;
inline constexpr int kTapEffect = 116;
inline constexpr int kHotWaterDispenser = 117;
inline constexpr int kFillUnderHotWater = 118;
inline constexpr int kQuietReceptacle = 119;
inline constexpr int kMusicDevice = 120;
inline constexpr int kToothFairy = 121;
inline constexpr int kFeedToothFairy = 122;
inline constexpr int kFullWhileHeld = 124;
inline constexpr int kStorage = 125;
inline constexpr int kPutAway = 126;
inline constexpr int kSwapWhileHeld = 127;
inline constexpr int kChildrensBed = 128;
}  // namespace Case

}  // namespace rt
