/*
 * Checks how a character's rig behaves by calling its player, hand and face components and reading
 * back the sprites shown, the parents of held things, sounds and logged errors. Tests place a
 * unit, change its state, then run frames or seconds, so timed behaviour such as blinking, tints
 * and eating is tested against simulated time. State set by one component is read by others:
 * whether the character sleeps decides what its hands accept, and an undo stored by a hand may be
 * run later by a hover. Several tests write the blink countdown or the sleep flag directly, to
 * reach a moment without waiting for it.
 */
#include <gmock/gmock.h>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "functions/cases/Case.h"
#include "functions/cases/FunctionCompent.h"
#include "interaction/characters/CharacterTest.h"
#include "interaction/drag/ObjectDragRealComponent.h"

namespace rt {
namespace {

using namespace cast;

// Adds a blink recorder to the shared character fixture. It works from the name of the eye sprite,
// so it needs no access to the rig's own countdown.
class RigTest : public CharacterTest {
protected:
    /// The times at which the eyes close and open, over a minute.
    struct Blinks {
        std::vector<double> closed, opened;
    };

    // Compares the eye sprite before and after each frame and notes the time of a change. The
    // closed sprite named here is the adult's; a child closes its eyes with "眼睛3", which would be
    // filed under opened. The eyes must be open at the start, or opened[i] would no longer belong
    // to closed[i].
    Blinks Watch(Unit& character) {
        Blinks blinks;
        std::string before = ShownBy(character, "eye");
        for (int frame = 0; frame < 60 * 60; ++frame) {
            RunFrames();
            const std::string now = ShownBy(character, "eye");
            // The time is taken after the frame has run, so it can lag the real change by up to a
            // frame. Callers allow two frames of slack for that.
            if (now != before) (now == "眼睛2" ? blinks.closed : blinks.opened).push_back(rt::time::Elapsed());
            before = now;
        }
        return blinks;
    }
};

// What one kind of body is expected to pick: the names of its second hand, foot and eye sprites,
// and where its palms go when it holds something.
struct BodyCase {
    std::int64_t id;
    bool adult;
    std::string holdingHand, seatedFoot, closedEyes;
    Vec2 leftHolding, rightHolding;  ///< From each shoulder, in the world.
};

TEST_F(RigTest, TheBodyPictureTellsAnAdultFromAChildAndChoosesItsPoses) {
    const std::vector<BodyCase> cases = {
        {kAdult, true, "成人-左手拿", "成人-左脚坐", "眼睛2", {-0.45f, -0.25f}, {0.45f, -0.2f}},
        // A child's right arm pivot is mirrored: its anchors, written to the left, end up on the right.
        {kChild, false, "小孩左手弯", "小孩左脚弯", "眼睛3", {-0.175f, -0.14f}, {0.16f, -0.166f}},
    };
    for (const BodyCase& body : cases) {
        SCOPED_TRACE(body.id);
        Unit& character = Place(body.id, {2, 0, 0});
        PlayerComponent& player = PlayerOf(character);
        EXPECT_EQ(player.IsAdult, body.adult);
        // Index 1 is the acting pose in all three lists: the holding hand, the seated foot and the
        // closed eyes. Index 0 is not checked here.
        EXPECT_EQ(HandsOf(character).AllHand[1]->Name(), body.holdingHand);
        EXPECT_EQ(FeetOf(character).AllFoot[1]->Name(), body.seatedFoot);
        EXPECT_EQ(FaceOf(character).Eyesp[1]->Name(), body.closedEyes);
        EXPECT_TRUE(character.GetComponent<AudioSource>());

        // Both hands are posed before anything is measured, because the palms move with the pose.
        player.SetDrag(Hand::kLeft);
        player.SetDrag(Hand::kRight);
        const Vec3 left = PartOf(character, "leftHandRoot").Position(),
                   right = PartOf(character, "rightHandRoot").Position();
        // The offset is added to the shoulder's world position, so the character standing at x = 2
        // does not matter. An adult's left palm must lie 0.45 to the left of its shoulder and 0.25
        // below it.
        EXPECT_TRUE(Near(PartOf(character, "leftPalm").Position(), left + Vec3(body.leftHolding, 0)));
        EXPECT_TRUE(Near(PartOf(character, "rightPalm").Position(), right + Vec3(body.rightHolding, 0)));
        EXPECT_EQ(ShownBy(character, "leftHand"), body.holdingHand);
        EXPECT_EQ(ShownBy(character, "rightHand"), body.holdingHand);

        // Opening one hand must leave the other in its holding pose, hence the check of the right
        // hand after the left was released.
        player.OverDrag(Hand::kLeft);
        EXPECT_EQ(ShownBy(character, "leftHand"), "arm") << "the open hand is the template's own";
        EXPECT_EQ(ShownBy(character, "rightHand"), body.holdingHand);
    }
}

TEST_F(RigTest, TheDragColliderStandsInFrontOfEveryBodyPart) {
    Unit& character = *manager->Create(kAdult);
    // The mouth collider is pushed forward before Init, since Init is where the rig gets to see
    // how far forward the parts reach.
    character.Entity().Find("root/mouthCollider")->SetLocalPosition({0, 1.5f, -0.3f});
    character.Init(true);
    character.Entity().SetParent(GameObjectRoot::RootScene());
    // Smaller z is nearer the front: 0.01 before the collider at -0.3 gives -0.31.
    EXPECT_NEAR(PartOf(character, "drag").Position().z, -0.31f, 1e-5f);
}

TEST_F(RigTest, UnitSetUpGivesCharactersAndMonstersTheirRigByTheirKind) {
    std::string table;
    // Only the cup gets a row, and it is typed as a character. The adult, the monster and the
    // apple below therefore show what happens to units that the table does not list.
    for (const auto& [id, type] : std::vector<std::pair<std::int64_t, int>>{{kCup, ItemType::kCharacter}})
        table += Json{{"Id", id}, {"size", 1}, {"type", type}}.dump() + '\n';
    Texts tables{{"UnitConfig", table}};
    for (const char* name : {"DressConfig", "FixedConfig", "GiftConfig", "HairConfig", "ReplaceConfig",
                             "Stock2FinishedProduct", "SynthesisConfig"})
        tables.try_emplace(name);
    Install("config.vbundle", HolderBundle("Config", tables));
    // Loading must be complete before the first unit is set up, or the cup's row would not be
    // there to decide its kind.
    Await(Game::Scene().AddComponent<ConfigComponent>().OnAwake());

    EXPECT_TRUE(Place(kAdult).GetComponent<PlayerComponent>());
    EXPECT_TRUE(Place(kMonster).GetComponent<MonsterComponent>());
    EXPECT_FALSE(Place(kApple).GetComponent<PlayerComponent>());
    // The unit table has the last word on a unit's kind. This cup lacks the parts of a character, so its rig idles.
    const Ref<Unit> cup = manager->Create(kCup);
    cup->Init(true);
    EXPECT_TRUE(cup->GetComponent<PlayerComponent>());
    cup->Entity().SetParent(GameObjectRoot::RootScene());
    // Exactly one error is expected, so a rig without its parts must not report them one after
    // another. The frame that follows has no expectation of its own; it just runs the idle rig
    // once.
    EXPECT_EQ(CountLogged(log::Level::kError, "has no part \"leftHand\""), 1);
    RunFrames();

    Unit& again = Place(kAdult);
    // Init runs a second time on a unit that already has its rig, as happens on reuse. A second
    // PlayerComponent would drive the same parts twice.
    again.Init(true);
    EXPECT_EQ(again.Entity().GetComponents<PlayerComponent>().size(), 1) << "a recycled unit keeps its rig";
}

TEST_F(RigTest, ACharacterFirstBlinksAfterWholeSecondsAndThenEveryThreeToTenSeconds) {
    constexpr double kFrame = 1.0 / 60;
    for (const std::uint32_t seed : {1u, 2u, 3u, 4u}) {
        SCOPED_TRACE(seed);
        // Seeding comes before Place so that a number drawn while the rig is being set up also
        // belongs to the seeded run.
        random::Seed(seed);
        Unit& character = Place(kAdult);
        const double start = rt::time::Elapsed();
        const Blinks blinks = Watch(character);
        // Even the slowest run closes the eyes near 9, 19, 29, 39, 49 and 59 seconds, so five
        // closings fit into the minute. It is an ASSERT because closed[0] is read next.
        ASSERT_GE(blinks.closed.size(), 5);
        const double first = blinks.closed[0] - start;
        EXPECT_GE(first, 3);
        // The first wait is a whole number from 3 to 9, while later gaps may be any length up to
        // 10.
        EXPECT_LE(first, 9 + 2 * kFrame);
        EXPECT_NEAR(first, std::round(first), 2 * kFrame) << "a whole number of seconds";
        // The last closing is left out: it has no following gap, and one at 59.9 seconds would
        // open after the watch had ended.
        for (size_t i = 0; i + 1 < blinks.closed.size(); ++i) {
            const double gap = blinks.closed[i + 1] - blinks.closed[i];
            EXPECT_GE(gap, 3);
            EXPECT_LE(gap, 10 + 2 * kFrame);
            EXPECT_NEAR(blinks.opened[i] - blinks.closed[i], 0.3, 2 * kFrame);
        }
    }
}

TEST_F(RigTest, ASleeperNeitherBlinksNorOpensItsEyesAfterABlinkThatItFellAsleepIn) {
    Unit& character = Place(kAdult);
    PlayerComponent& player = PlayerOf(character);
    // An expired countdown makes the next frame start a blink, without waiting for a random one.
    player.time = 0;
    RunFrames();
    ASSERT_EQ(ShownBy(character, "eye"), "眼睛2");
    player.Sleep(true);
    // Half a second outlasts the 0.3 seconds of a blink, so the pending reopening would have shown
    // by now.
    RunSeconds(0.5f);
    EXPECT_EQ(ShownBy(character, "eye"), "眼睛2");
    player.SetSleep(true);
    const float before = player.time;
    // Twenty seconds is twice the longest gap between blinks, so a countdown still running would
    // have reached its end.
    RunSeconds(20);
    EXPECT_EQ(player.time, before) << "no blink is counted down";
    EXPECT_EQ(ShownBy(character, "eye"), "眼睛2");
}

TEST_F(RigTest, SleepingSittingAndWakingShowTheirFacesFeetAndSnore) {
    Unit& character = Place(kAdult);
    PlayerComponent& player = PlayerOf(character);
    // Puts the next blink far beyond the eight seconds or so that this test runs, so a change of
    // the eyes comes from the calls under test.
    player.time = 100;

    // SetSleep changes the state, the face and the snore but leaves isSleep alone. The test sets
    // that flag itself further down, and Reste must then clear both.
    player.SetSleep(true);
    EXPECT_EQ(player.NowState, PlayerComponent::kAsleep);
    EXPECT_FALSE(player.isSleep) << "the bed rule sets that";
    EXPECT_EQ(ShownBy(character, "mouth"), "睡觉大嘴巴");
    EXPECT_EQ(ShownBy(character, "eye"), "眼睛2");
    // This reference is kept past the wake-up. It reads as empty once the object is destroyed,
    // which tells a snore that is gone from one that is merely hidden.
    const Ref<Object> snore = FaceOf(character).NowPlayEffect;
    ASSERT_TRUE(snore);
    EXPECT_EQ(snore->Parent(), Ref(PartOf(character, "head")));
    // The position is local to the head, so the snore follows the head wherever the character is
    // moved.
    EXPECT_TRUE(Near(snore->LocalPosition(), {0.328f, -0.37f, -10}));
    EXPECT_TRUE(snore->GetComponent<SkeletonAnimation>()->Current(0)->loop);
    player.isSleep = true;
    RunSeconds(5);
    EXPECT_EQ(ShownBy(character, "eye"), "眼睛2") << "asleep, the eyes stay closed";

    player.Reste();
    RunFrames();
    EXPECT_FALSE(snore) << "the snore is gone";
    EXPECT_FALSE(player.isSleep);
    EXPECT_EQ(player.NowState, PlayerComponent::kStanding);
    EXPECT_EQ(ShownBy(character, "mouth"), "smile");
    EXPECT_EQ(ShownBy(character, "eye"), "眼睛1");

    // Sitting down closes the eyes for about three seconds: they are still shut at 2.9 and open
    // again at 3.1. Both feet use the same seated sprite.
    player.SetSit();
    EXPECT_EQ(player.NowState, PlayerComponent::kSeated);
    EXPECT_EQ(ShownBy(character, "leftFoot"), "成人-左脚坐");
    EXPECT_EQ(ShownBy(character, "rightFoot"), "成人-左脚坐");
    RunSeconds(2.9f);
    EXPECT_EQ(ShownBy(character, "eye"), "眼睛2") << "a seated character rests its eyes";
    RunSeconds(0.2f);
    EXPECT_EQ(ShownBy(character, "eye"), "眼睛1");
    player.Reste();
    EXPECT_EQ(ShownBy(character, "leftFoot"), "leg");
}

TEST_F(RigTest, ATintLastsTenSecondsFromTheLastOneAndEndsWithOneSparkle) {
    Unit& character = Place(kAdult, {1, 0, 0});
    PlayerComponent& player = PlayerOf(character);
    constexpr Color kGreen{0.2f, 0.8f, 0.3f, 1}, kBlue{0.3f, 0.4f, 0.9f, 1};
    player.ChangeSkinColor(kGreen);
    // The tint must reach six separate renderers; skinColor alone would not show that a part was
    // missed.
    for (const char* part : {"leftHand", "rightHand", "leftFoot", "rightFoot", "body", "head"})
        EXPECT_EQ(PartOf(character, part).GetComponent<SpriteRenderer>()->color, kGreen) << part;
    RunSeconds(6);
    player.ChangeSkinColor(kBlue);
    // This is 15.8 seconds after the first tint but 9.8 after the second. If the first wait were
    // still running, it would have ended at 10 seconds and wiped out the blue.
    RunSeconds(9.8f);
    EXPECT_EQ(player.skinColor, kBlue) << "the second tint started the wait again";
    EXPECT_EQ(Playing(Effect::kSparkle), 0);
    RunSeconds(0.3f);
    EXPECT_EQ(player.skinColor, kSkin);
    EXPECT_EQ(PartOf(character, "head").GetComponent<SpriteRenderer>()->color, kSkin);
    // A count of one also shows that the replaced green tint did not bring a sparkle of its own.
    EXPECT_EQ(Playing(Effect::kSparkle), 1);
}

TEST_F(RigTest, AHandHoldsOneThingAndSetsTheOldOneDownBesideTheCharacter) {
    Object& table = Object::Create("table", GameObjectRoot::RootScene());
    Unit& character = Place(kAdult, {3, 0, 0});
    // With a parent other than the scene root, the test can tell a cup set down under the
    // character's parent from one dropped into the root.
    character.Entity().SetParent(table);
    HandComponent& hands = HandsOf(character);
    Unit& cup = Place(kCup, {-2, 0, 0});
    Unit& apple = Place(kApple, {-4, 0, 0});

    hands.AddToPlatform(cup, Hand::kLeft);
    EXPECT_EQ(cup.Entity().Parent(), Ref(PartOf(character, "leftPalm")));
    EXPECT_TRUE(Near(cup.LocalPosition(), Vec3(0)));
    EXPECT_EQ(hands.LeftHandPlat->GetAll(), std::vector<Ref<Unit>>{cup});
    EXPECT_TRUE(hands.HadLeftTake());

    // Adding to a full hand is a swap: the cup leaves for the character's own position, x = 3, and
    // the platform lists the apple alone.
    hands.AddToPlatform(apple, Hand::kLeft);
    EXPECT_EQ(apple.Entity().Parent(), Ref(PartOf(character, "leftPalm")));
    EXPECT_EQ(cup.Entity().Parent(), Ref(table)) << "beside the character, under its parent";
    EXPECT_TRUE(Near(cup.Position(), {3, 0, 0}));
    EXPECT_EQ(hands.LeftHandPlat->GetAll(), std::vector<Ref<Unit>>{apple});

    // The apple is still a child of the palm here. HadLeftTake looks at whether it is active, not
    // just at whether it is there.
    apple.Entity().SetActive(false);
    EXPECT_FALSE(hands.HadLeftTake()) << "only what is switched on counts";
}

TEST_F(RigTest, AHoverOverAnEmptyHandCurlsItUntilUndoneAndAFullHandStaysAsItIs) {
    Unit& character = Place(kAdult);
    PlayerComponent& player = PlayerOf(character);
    HandComponent& hands = HandsOf(character);
    int heldReactionsUndone = 0;
    // Stands in for a reaction left behind by something the right hand held earlier. Undoing a
    // hover must run it once and then clear it.
    hands.ExitRightPlatEvent = {&character, [&] { ++heldReactionsUndone; }};

    Callback<> undo;
    // The way back is handed out through the second argument, and the caller runs it when the
    // hover ends.
    player.SetDragAction(BodyPart::kRightHand, undo);
    EXPECT_EQ(ShownBy(character, "rightHand"), "成人-左手拿");
    ASSERT_TRUE(undo);
    undo();
    EXPECT_EQ(ShownBy(character, "rightHand"), "arm");
    EXPECT_EQ(heldReactionsUndone, 1);
    EXPECT_FALSE(hands.ExitRightPlatEvent);

    hands.AddToPlatform(Place(kCup), Hand::kLeft);
    // The variable was used before and must come back empty. A leftover undo would let the caller
    // end a hover that did not begin.
    player.SetDragAction(BodyPart::kLeftHand, undo);
    EXPECT_FALSE(undo);
    EXPECT_EQ(ShownBy(character, "leftHand"), "arm");

    player.SetDragAction(BodyPart::kMouth, undo);
    EXPECT_EQ(ShownBy(character, "mouth"), "吃");
    undo();
    EXPECT_EQ(ShownBy(character, "mouth"), "smile");
    player.SetDragAction(BodyPart::kBody, undo);
    EXPECT_FALSE(undo) << "the body does not react";
}

TEST_F(RigTest, AsleepTheRightHandTakesNothingAndHoldsNothingWhileTheLeftStillDoes) {
    Unit& character = Place(kAdult);
    HandComponent& hands = HandsOf(character);
    Unit& held = Place(kApple);
    // The apple is put in the hand while the character is awake. Once it sleeps, HadRightTake
    // reports nothing although the hand was filled.
    hands.AddToPlatform(held, Hand::kRight);
    PlayerOf(character).isSleep = true;

    Unit& cup = Place(kCup, {-3, 0, 0});
    hands.AddToPlatform(cup, Hand::kRight);
    EXPECT_EQ(cup.Entity().Parent(), Ref(GameObjectRoot::RootScene()));
    EXPECT_FALSE(hands.HadRightTake());
    const Vec3 palm = PartOf(character, "rightPalm").Position();
    // The palm's position is taken just before the call, so any change of the arm's pose would
    // show as a difference.
    hands.ResetRightNone(true);
    EXPECT_TRUE(Near(PartOf(character, "rightPalm").Position(), palm)) << "and the right arm keeps its pose";

    hands.AddToPlatform(cup, Hand::kLeft);
    EXPECT_EQ(cup.Entity().Parent(), Ref(PartOf(character, "leftPalm")));
}

TEST_F(RigTest, AThingWithAHoldingTunePlaysItInAHandUntilTheEmptyHandIsOfferedSomethingElse) {
    Unit& character = Place(kAdult);
    HandComponent& hands = HandsOf(character);
    Unit& musicBox = Place(kCup, {-2, 0, 0});
    FunctionCompent& box = musicBox.Entity().AddComponent<FunctionCompent>();
    box.Initialized({ColliderData{.GameType = kCup, .OwnNode = Case::kHeldMusic}});
    const Ref<AudioClip> tune = CreateAsset<AudioClip>("tune");
    // Two seconds is shorter than the three waited below, so a tune that still plays then must be
    // looping.
    tune->seconds = 2;
    box.SetMusic(Case::kHeldMusic, {tune});
    AudioSource& sound = *musicBox.GetComponent<AudioSource>();

    hands.AddToPlatform(musicBox, Hand::kLeft);
    hands.AddHandChildEvent(Hand::kRight);
    EXPECT_FALSE(sound.IsPlaying()) << "the right hand holds nothing";
    // Putting the box in the hand does not start the tune; this call does, and it stores the way
    // to stop it in ExitLeftPlatEvent.
    hands.AddHandChildEvent(Hand::kLeft);
    EXPECT_TRUE(sound.IsPlaying());
    EXPECT_TRUE(hands.ExitLeftPlatEvent);
    EXPECT_FALSE(hands.ExitRightPlatEvent);

    // Taken out of the hand it plays on, until something else is carried over the empty hand and away again.
    musicBox.Entity().SetParent(GameObjectRoot::RootScene());
    RunSeconds(3);
    EXPECT_TRUE(sound.IsPlaying());
    Callback<> undo;
    // The left hand is empty now, so the hover hands out an undo. Running it also runs the stored
    // exit event, which stops the box.
    PlayerOf(character).SetDragAction(BodyPart::kLeftHand, undo);
    undo();
    EXPECT_FALSE(sound.IsPlaying());
    EXPECT_FALSE(hands.ExitLeftPlatEvent);

    PlayerOf(character).isSleep = true;
    hands.AddToPlatform(musicBox, Hand::kLeft);
    // The left hand accepts things from a sleeper, so the box is held here; it is the tune that
    // must not start.
    hands.AddHandChildEvent(Hand::kLeft);
    EXPECT_FALSE(sound.IsPlaying()) << "a sleeper does not play with it";
}

TEST_F(RigTest, FoodIsDrawnIntoTheMouthAndEatenHalfASecondAfterItsDrop) {
    Unit& character = Place(kAdult);
    FacialComponent& face = FaceOf(character);
    Unit& apple = Place(kApple, {1, 1, 0});
    const Vec3 mouth = PartOf(character, "mouth").Position();
    PlayerOf(character).SetEat(apple);
    EXPECT_EQ(ShownBy(character, "mouth"), "吃");

    RunSeconds(0.25f);
    // Half of the half second has passed, so the apple is midway between (1, 1, 0) and the mouth
    // and at half its size. The tolerance covers a frame of movement.
    EXPECT_TRUE(Near(apple.Position(), (Vec3(1, 1, 0) + mouth) / 2.0f, 0.04f));
    EXPECT_NEAR(apple.LocalScale().x, 0.5f, 0.04f);
    RunSeconds(0.25f);
    EXPECT_TRUE(Near(apple.Position(), mouth, 0.04f)) << "it reaches the mouth";
    // Removal comes shortly after arrival, so two more frames pass before the apple is looked up.
    RunFrames(2);
    EXPECT_FALSE(manager->Get(apple.Id)) << "and is gone";
    EXPECT_FALSE(face.EatingCase);
    EXPECT_EQ(ShownBy(character, "mouth"), "smile");
}

TEST_F(RigTest, ASecondFoodOnAMouthStillEatingFinishesTheFirstAtOnce) {
    Unit& character = Place(kAdult);
    Unit& first = Place(kApple, {1, 1, 0});
    Unit& second = Place(kApple, {-1, 1, 0});
    PlayerOf(character).SetEat(first);
    RunSeconds(0.2f);
    PlayerOf(character).SetEat(second);
    // No frame runs between SetEat and this check, so the first food has to be finished inside the
    // call itself.
    EXPECT_FALSE(manager->Get(first.Id));
    EXPECT_EQ(FaceOf(character).Food, Ref(second));
    RunSeconds(0.6f);
    EXPECT_FALSE(manager->Get(second.Id));
    // Searching by asset finds any apple left over, whichever of the two it was.
    EXPECT_EQ(manager->GetUnitByAsset(kApple), nullptr) << "nothing is stranded half way";

    // Nor when the room is left while it eats: the room would be saved with the food half eaten in mid-air.
    Unit& third = Place(kApple, {1, 1, 0});
    PlayerOf(character).SetEat(third);
    RunSeconds(0.2f);
    // Everything in flight must land within this call, because no frame would follow when a room
    // is being left.
    ObjectDragRealComponent::LandAllInFlight();
    EXPECT_FALSE(manager->Get(third.Id));
    EXPECT_EQ(ShownBy(character, "mouth"), "smile");
}

TEST_F(RigTest, AHairStyleLendsItsPicturesAndGoesBackToItsPool) {
    Unit& character = Place(kChild);
    PlayerComponent& player = PlayerOf(character);
    HairComponent& hair = HairOf(character);
    EXPECT_EQ(hair.hairID, 0);
    EXPECT_EQ(hair.hairColor, Color(0, 0, 0, 0));

    player.ChangeHairSprite(kHairStyle);
    EXPECT_EQ(hair.hairID, kHairStyle);
    EXPECT_EQ(ShownBy(character, "front"), "bob-front");
    EXPECT_EQ(ShownBy(character, "later"), "bob-later");
    // No live unit of the style may remain, while its two sprites go on showing on the character.
    EXPECT_FALSE(manager->GetUnitByAsset(kHairStyle));

    constexpr Color kAuburn{0.6f, 0.3f, 0.2f, 1};
    player.ChangeHairColor(kAuburn);
    EXPECT_EQ(hair.hairColor, kAuburn);
    EXPECT_EQ(PartOf(character, "front").GetComponent<SpriteRenderer>()->color, kAuburn);
    EXPECT_EQ(PartOf(character, "later").GetComponent<SpriteRenderer>()->color, kAuburn);
}

TEST_F(RigTest, StandingUpEndsTheSeatsTuneAndAnOpenHandEndsTheTuneOfWhatItHeld) {
    Unit& character = Place(kAdult);
    PlayerComponent& player = PlayerOf(character);
    Ref<AudioClip> tune = CreateAsset<AudioClip>("tune");
    tune->seconds = 2;

    player.PlayAudio(tune, PlayerComponent::kSeatCase, true);
    // The tune is tagged with the case it belongs to. An opened hand stops a tune tagged
    // kHeldCase, and standing up stops one tagged kSeatCase; both crossed pairs must leave it
    // playing.
    player.OverDrag(Hand::kLeft);
    RunSeconds(3);
    EXPECT_TRUE(player.Audio->IsPlaying()) << "looped, and not the held thing's";
    player.Reste();
    EXPECT_FALSE(player.Audio->IsPlaying());

    player.PlayAudio(tune, PlayerComponent::kHeldCase, true);
    player.Reste();
    EXPECT_TRUE(player.Audio->IsPlaying());
    player.OverDrag(Hand::kRight);
    EXPECT_FALSE(player.Audio->IsPlaying());
}

}  // namespace
}  // namespace rt
