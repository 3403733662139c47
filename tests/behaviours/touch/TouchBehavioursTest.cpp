/*
 * Exercises the behaviours that answer a finger on a unit: sounds, sprites, toggles, skeletons,
 * moves, swings and films. The base fixture loads the game's scene; the derived one builds a
 * switched-off unit with a touch object. A test adds its behaviours and settings, calls Place to
 * wake them together, and then feeds states straight into the touch object's state component.
 * Results that depend on an animation or a delay are read only after simulated time has run. One
 * test leaves the game's scene on purpose.
 */
#include <gmock/gmock.h>

#include "behaviours/touch/AnimationRelation.h"
#include "behaviours/touch/BoAddOnceSke.h"
#include "behaviours/touch/BoAddSke.h"
#include "behaviours/touch/BoAnim.h"
#include "behaviours/touch/BoAnimRelation.h"
#include "behaviours/touch/BoAudio.h"
#include "behaviours/touch/BoChangeDirectionX.h"
#include "behaviours/touch/BoCloneSke.h"
#include "behaviours/touch/BoCountAnimRelation.h"
#include "behaviours/touch/BoCustomVedioClip.h"
#include "behaviours/touch/BoCutSpriteHeight.h"
#include "behaviours/touch/BoDireByX.h"
#include "behaviours/touch/BoMove.h"
#include "behaviours/touch/BoPlayOnceSkeHide.h"
#include "behaviours/touch/BoSke.h"
#include "behaviours/touch/BoSwichSprite.h"
#include "behaviours/touch/BoSwing.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "framework/core/Init.h"
#include "framework/units/Item.h"
#include "framework/units/Unit.h"
#include "functions/FunctionTest.h"
#include "interaction/surfaces/PlatformComponent.h"
#include "interaction/touch/ObjectStateComponent.h"
#include "support/EngineTest.h"

namespace rt {
namespace {

// The loading sits in a base class because base constructors run before a derived class's members
// are initialised. The room, unit and touch object of the derived fixture are thus created in the
// loaded scene.
class InGameScene : public EngineTest {
protected:
    InGameScene() { Scene::Current().Load(Init::kSceneName, Scene::Current().NewTemplate(Init::kSceneName)); }
};

/// A unit in the game's scene with its touch object "drag", which the tests tap and drag as a finger would.
class TouchBehavioursTest : public InGameScene {
protected:
    TouchBehavioursTest() {
        unit.AddComponent<Item>().assetId = 11060;
        state = drag.AddComponent<ObjectStateComponent>();
        // As a pooled unit waits, so that the behaviours wake with their settings made.
        unit.SetActive(false);
    }

    /// The unit comes into the room.
    void Place() { unit.SetActive(true); }

    // The states go in one after another with no frame between them, so whatever a test checks
    // straight after a tap happened inside these calls.
    void Fire(std::initializer_list<InputState> states) {
        for (const InputState each : states) state->SetNowstate(each);
    }
    void Tap() { Fire({InputState::kDown, InputState::kUp, InputState::kNone}); }
    // A drag passes through kDragEnd and has no kUp, so a behaviour that is to hear a drop's
    // release cannot rely on kUp alone.
    void DragAndDrop() {
        Fire({InputState::kDown, InputState::kDragBegin, InputState::kDrag, InputState::kDragEnd, InputState::kNone});
    }

    // The lengths matter to the tests: a wait of 0.6 seconds sees "open" and "shut" through but
    // ends in the middle of "bob".
    static SkeletonData& Skeleton() {
        return fixture::LoadAsset<SkeletonData>(
            R"({"animations": [{"name": "open", "seconds": 0.5}, {"name": "shut", "seconds": 0.5}, {"name": "bob", "seconds": 1}]})");
    }
    // The animator toggle plays "0" for shut and "1" for open; "rest" is only the default, so
    // being in "0" after placing shows that the toggle has acted.
    static AnimatorData& States() {
        return fixture::LoadAsset<AnimatorData>(
            R"({"defaultState": "rest", "states": [{"name": "rest"}, {"name": "0", "seconds": 0.5}, {"name": "1", "seconds": 0.5}]})");
    }

    // The declaration order is a rule here: the room is the unit's parent and the unit is the
    // touch object's, so each must exist before the next.
    Object& room = Object::Create("room");
    Object& unit = Object::Create("unit", room);
    Object& drag = Object::Create("drag", unit);
    Ref<ObjectStateComponent> state;
};

TEST_F(TouchBehavioursTest, EachBehaviourHearsTheEventsItIsSetFor) {
    // The audio one-shot hears every release, a tap's and a drop's alike.
    AudioSource& source = unit.AddComponent<AudioSource>();
    const Ref<AudioClip> ping = fixture::Clip(2);
    BoOnceAudio& sound = unit.AddComponent<BoOnceAudio>();
    sound.ado = source;
    sound.goTouch = drag;
    sound.clip = ping;
    int replaced = 0;
    sound.AddCallBack({&sound, [&] { ++replaced; }}, ping, true);
    // A facing one with no list turns on taps only.
    Object& walker = Object::Create("walker", unit);
    walker.SetLocalScale({2, 1, 1});
    walker.AddComponent<BoDireByX>().goTouch = drag;
    Place();

    Tap();
    EXPECT_EQ(source.Clip(), ping);
    EXPECT_EQ(replaced, 0);
    // The unit moves before the drag, not before the tap. Had the drag been heard, the walker
    // would already have turned at the next check.
    unit.SetLocalPosition({-1, 0, 0});
    DragAndDrop();
    EXPECT_EQ(replaced, 1) << "the drop's release plays the clip again, replacing the tap's";
    EXPECT_EQ(walker.LocalScale().x, 2) << "a drag is no tap";
    Tap();
    // Only the sign turns; the size of 2 set on the walker is kept.
    EXPECT_EQ(walker.LocalScale().x, -2);
    EXPECT_EQ(replaced, 2);
}

TEST_F(TouchBehavioursTest, WithoutAStateMachineATouchObjectIsDeafButPlayStillWorks) {
    Object& lid = Object::Create("lid", unit);
    SpriteRenderer& picture = lid.AddComponent<SpriteRenderer>();
    picture.size = {1, 1.05f};
    BoCutSpriteHeight& cutter = unit.AddComponent<BoCutSpriteHeight>();
    cutter.goTouch = lid;
    cutter.spr = picture;
    cutter.onceHeight = 0.1f;
    cutter.minHeight = 1;
    BoCutSpriteHeight& soap = unit.AddComponent<BoCutSpriteHeight>();
    soap.goTouch = drag;
    soap.spr = picture;
    soap.onceHeight = 0.1f;
    soap.minHeight = 1;
    Place();

    Tap();
    Tap();
    Tap();
    // The limit is tested before a cut and does not clamp its result: 1.05 is above 1, so 0.1
    // comes off and leaves 0.95. That is below 1, and the later taps take nothing.
    EXPECT_NEAR(picture.size.y, 0.95f, 1e-5f) << "one cut, by the touched one only, and then no more";
    cutter.Play(picture, 0.5f, 0.5f);
    // The same rule with the values given to the call: 0.95 is above 0.5, so the full 0.5 comes
    // off and leaves 0.45.
    EXPECT_NEAR(picture.size.y, 0.45f, 1e-5f);
}

TEST_F(TouchBehavioursTest, CountersAndRoundsRunAsTapsCome) {
    Object& shown = Object::Create("shown", unit);
    shown.SetActive(false);
    BoCountAnimRelation& counter = unit.AddComponent<BoCountAnimRelation>();
    counter.goTouch = drag;
    counter.enable = true;
    counter.goClliders = {shown};
    counter.count = 3;

    SpriteRenderer& picture = unit.AddComponent<SpriteRenderer>();
    std::vector<Ref<Sprite>> sprites;
    for (int i = 0; i < 3; ++i) sprites.push_back(CreateAsset<Sprite>());
    Object& second = Object::Create("second", unit);
    BoSwichSprite& round = second.AddComponent<BoSwichSprite>();
    round.sps = sprites;
    round.sprTarget = picture;
    round.goTouch = drag;
    Place();
    // Placing already shows the first sprite, so the first tap moves on to the second.
    EXPECT_EQ(picture.sprite, sprites[0]);

    std::vector<Ref<Sprite>> shownSprites;
    // The object is checked before each tap, which pins its appearance to the third tap and not an
    // earlier one.
    for (int tap = 0; tap < 3; ++tap) {
        EXPECT_FALSE(shown.IsActiveSelf()) << "before tap " << tap + 1;
        Tap();
        shownSprites.push_back(picture.sprite);
    }
    EXPECT_TRUE(shown.IsActiveSelf());
    // The round wraps: after index 2 comes index 0 again.
    EXPECT_THAT(shownSprites, testing::ElementsAre(sprites[1], sprites[2], sprites[0]));
    // Hidden again by hand, so that a countdown acting a second time would be noticed.
    shown.SetActive(false);
    round.CanTouch = false;
    Tap();
    EXPECT_FALSE(shown.IsActiveSelf()) << "the countdown acts once";
    EXPECT_EQ(picture.sprite, sprites[0]);
}

TEST_F(TouchBehavioursTest, AnAnimatorToggleComesInShutAndOpensAndShutsWithTaps) {
    Animator& animator = unit.AddComponent<Animator>();
    animator.data = States();
    BoAnim& door = unit.AddComponent<BoAnim>();
    door.anim = animator;
    door.goTouch = drag;
    Place();
    // The one-shot exists only once the toggle has woken, so the subscriptions have to come after
    // placing. They still catch the first completion, as "0" runs for half a second.
    ASSERT_TRUE(door.onceAnim);
    EXPECT_FALSE(door.onceAnim->goTouch) << "the toggle's own one-shot hears nothing by itself";
    EXPECT_EQ(animator.StateName(), "0");
    std::vector<int> completed, ended;
    door.onceAnim->Complete.Subscribe(&door, [&](int hash) { completed.push_back(hash); });
    door.onceAnim->End.Subscribe(&door, [&](int hash) { ended.push_back(hash); });
    RunSeconds(0.6f);
    EXPECT_THAT(completed, testing::ElementsAre(Animator::NameHash("0")));

    Tap();
    EXPECT_EQ(animator.StateName(), "1");
    RunSeconds(0.6f);
    Tap();
    EXPECT_EQ(animator.StateName(), "0");
    // Each tap leaves the state that was playing, so the ends come as "0" and then "1", one per
    // change.
    EXPECT_THAT(ended, testing::ElementsAre(Animator::NameHash("0"), Animator::NameHash("1")));
    // Played again while it plays, a state goes on, and completes once more.
    door.onceAnim->Play("0", false);
    RunSeconds(0.6f);
    // Asking for "0" while it plays adds no extra completion: the tap's play and the repeated one
    // yield a single third entry.
    EXPECT_THAT(completed,
                testing::ElementsAre(Animator::NameHash("0"), Animator::NameHash("1"), Animator::NameHash("0")));
    // The last entry was "1" before the repeated call, so a further end has been reported for "0".
    EXPECT_EQ(ended.back(), Animator::NameHash("0"));
}

TEST_F(TouchBehavioursTest, ASkeletonToggleOnADragsBeginAndEndEndsTheDragAsItBegan) {
    SkeletonAnimation& skeleton = unit.AddComponent<SkeletonAnimation>();
    skeleton.skeleton = Skeleton();
    BoSke& lid = unit.AddComponent<BoSke>();
    lid.ske = skeleton;
    lid.goTouch = drag;
    lid.openSkeName = "open";
    lid.closeSkeName = "shut";
    // Each listed event flips the lid once, so a whole drag flips it twice, from shut to open and
    // back.
    lid.touchType = {ObjectStateType::kDragBegin, ObjectStateType::kDragEnd};
    BoAddSke& follow = unit.AddComponent<BoAddSke>();
    follow.skeName = "open";
    follow.AddSkeName = "bob";
    follow.AddLoop = true;
    Place();

    EXPECT_EQ(skeleton.Current(0)->name, "shut");
    Tap();
    EXPECT_FALSE(lid.isOpen) << "a tap is not in the list";
    DragAndDrop();
    EXPECT_FALSE(lid.isOpen);
    EXPECT_EQ(skeleton.Current(0)->name, "shut");
    // The drag is left unfinished here; its end would shut the lid again before the follow-up
    // could be seen.
    Fire({InputState::kDown, InputState::kDragBegin});
    EXPECT_TRUE(lid.isOpen);
    // "open" lasts 0.5 seconds, so by 0.6 the chained "bob" has taken its place.
    RunSeconds(0.6f);
    EXPECT_EQ(skeleton.Current(0)->name, "bob") << "the follow-up chained on the opening";
    EXPECT_TRUE(skeleton.Current(0)->loop);

    // An empty name means stop: the skeleton is switched off and its track cleared. Playing a real
    // name afterwards has to switch it on again.
    lid.onceSke->Play("", false);
    EXPECT_FALSE(skeleton.IsEnabled());
    EXPECT_FALSE(skeleton.Current(0));
    lid.onceSke->Play("open", false);
    EXPECT_TRUE(skeleton.IsEnabled());
}

TEST_F(TouchBehavioursTest, SkeletonAddOnsShowHideAndCloneWhatPlays) {
    // A puff that shows while it plays "animation" and is hidden once that has completed.
    Object& puff = Object::Create("puff", unit);
    puff.SetActive(false);
    SkeletonAnimation& puffSkeleton = puff.AddComponent<SkeletonAnimation>();
    puffSkeleton.skeleton =
        fixture::LoadAsset<SkeletonData>(R"({"animations": [{"name": "animation", "seconds": 0.5}]})");
    Object& puffer = Object::Create("puffer", unit);
    BoOnceSke& puffOnce = puffer.AddComponent<BoOnceSke>();
    puffOnce.ske = puffSkeleton;
    puffOnce.goTouch = drag;
    puffOnce.skeName = "animation";
    // The add-on is given no settings of its own; it works with the one-shot on the same object.
    puffer.AddComponent<BoPlayOnceSkeHide>();
    // A flash that hides once its own animation has played.
    Object& flash = Object::Create("flash", unit);
    SkeletonAnimation& flashSkeleton = flash.AddComponent<SkeletonAnimation>();
    flashSkeleton.skeleton = Skeleton();
    Object& flasher = Object::Create("flasher", unit);
    BoOnceSke& flashOnce = flasher.AddComponent<BoOnceSke>();
    flashOnce.ske = flashSkeleton;
    flashOnce.skeName = "bob";
    flasher.AddComponent<BoAddOnceSke>();
    // Bubbles blown at the finger, each a copy that goes when it has played.
    Object::Create("camera").AddComponent<Camera>();
    BoCloneSke& bubbles = unit.AddComponent<BoCloneSke>();
    bubbles.ske = flashSkeleton;
    bubbles.skeName = "open";
    bubbles.goTouch = drag;
    // Switched off, as a one-shot's empty name leaves it: its copies play all the same, and go.
    flashSkeleton.SetEnabled(false);
    Place();
    // This counts all direct children, fixed ones included, so only the difference from `alone`
    // tells the number of copies.
    const auto copies = [&] { return static_cast<int>(unit.Children().size()); };
    const int alone = copies();

    Tap();
    Tap();
    EXPECT_TRUE(puff.IsActiveSelf());
    EXPECT_EQ(copies(), alone + 2) << "two taps, two copies at once";
    // The flash has no touch object and is played by hand. It is played after the taps, because
    // playing switches its skeleton on and the copies are meant to be taken while it is off.
    flashOnce.Play("bob", false);
    RunSeconds(0.6f);
    // At 0.6 seconds the half-second puff and both copies are done, while the flash's one-second
    // "bob" still has 0.4 to go; the next half second finishes it.
    EXPECT_FALSE(puff.IsActiveSelf());
    EXPECT_EQ(copies(), alone);
    EXPECT_TRUE(flash.IsActiveSelf()) << "the flash plays on";
    RunSeconds(0.5f);
    EXPECT_FALSE(flash.IsActiveSelf());
}

TEST_F(TouchBehavioursTest, APresetOpenRelationOpensOnPlacingAndTheFirstTapShutsIt) {
    Object& inside = Object::Create("inside", unit);
    Collider2D& shelf = inside.AddComponent<BoxCollider2D>();
    BoAnimRelation& cupboard = unit.AddComponent<BoAnimRelation>();
    cupboard.goTouch = drag;
    cupboard.isOpen = true;
    cupboard.openDurationTime = 0.5f;
    cupboard.closeDurationTime = 0.5f;
    cupboard.goClliders = {inside};
    Place();

    // Two frames are far shorter than the half-second opening, so this looks at the collider in
    // mid-movement.
    RunFrames(2);
    EXPECT_FALSE(shelf.IsEnabled()) << "off while the doors swing open";
    RunSeconds(0.6f);
    EXPECT_TRUE(shelf.IsEnabled());
    Tap();
    RunFrames(2);
    // Opening and shutting are not mirror images: the collider comes on only when the opening is
    // over, and goes off only when the shutting is over.
    EXPECT_TRUE(shelf.IsEnabled()) << "on while they swing shut";
    RunSeconds(0.6f);
    EXPECT_FALSE(shelf.IsEnabled());
}

TEST_F(TouchBehavioursTest, MovesAndRelationsStandStillOutsideTheGamesScene) {
    Scene::Current().Load("Editor", Scene::Current().NewTemplate("Editor"));
    // The test makes its own unit after the load, since the fixture's objects were created in the
    // scene that was loaded before.
    Object& editorUnit = Object::Create("unit");
    Object& part = Object::Create("part", editorUnit);
    BoMove& move = editorUnit.AddComponent<BoMove>();
    move.goTarget = part;
    move.closeMoveX = 3;
    AnimationRelation& relation = editorUnit.AddComponent<AnimationRelation>();
    relation.relation = {part};
    RunSeconds(0.5f);
    EXPECT_EQ(part.LocalPosition(), Vec3(0));
    EXPECT_TRUE(part.IsActiveSelf());
    // The move does not even create its one-shot here, so nothing is left that could shift the
    // part later.
    EXPECT_FALSE(move.onceMove);
}

TEST_F(TouchBehavioursTest, ASwingTakesEachArcAtItsSpeed) {
    Object& horse = Object::Create("horse", unit);
    BoSwing& swing = unit.AddComponent<BoSwing>();
    swing.trans = horse;
    swing.goTouch = drag;
    // The time of each arc follows from its width at 60 degrees a second: 0 to 30 takes 0.5
    // seconds, 30 to -30 takes 1, and -30 to 0 takes 0.5. The steps below wait exactly these
    // times.
    swing.arrRotateZ = {30, -30, 0};
    swing.speed = 60;
    Place();
    Tap();
    const auto angle = [&] {
        const float z = horse.LocalEulerAngles().z;
        // Euler angles can come back as 0 to 360, so 330 is read as -30 to compare with the signed
        // targets.
        return z > 180 ? z - 360 : z;
    };
    struct Step {
        float seconds, degrees;
    } steps[] = {{0.5f, 30}, {1, -30}, {0.5f, 0}};
    for (const Step& step : steps) {
        RunSeconds(step.seconds);
        // Two degrees are a thirtieth of a second at this speed, which allows for waits that end a
        // frame off.
        EXPECT_NEAR(angle(), step.degrees, 2);
    }
    EXPECT_FALSE(swing.seq.IsActive());
}

TEST_F(TouchBehavioursTest, APlayerPlaysTheFilmOfTheCassetteLaidOnIt) {
    PlatformComponent& tray = unit.AddComponent<PlatformComponent>();
    BoOnceVedio& player = unit.AddComponent<BoOnceVedio>();
    const auto cassette = [&](std::int64_t id) -> Unit& {
        Object& made = Object::Create("cassette", room);
        made.AddComponent<Item>().assetId = id;
        Unit& laid = made.AddComponent<Unit>();
        laid.assetId = static_cast<int>(id);
        return laid;
    };
    Unit& listed = cassette(11061);
    Unit& other = cassette(11062);
    BoCustomVedioClip& chooser = unit.AddComponent<BoCustomVedioClip>();
    const Ref<VideoClip> film = CreateAsset<VideoClip>();
    // Ids and clips are matched by index: 11061 stands second, so it picks the second clip,
    // `film`. Cassette 11062 is not in the list and so carries no film.
    chooser.clipId = {11063, 11061};
    chooser.clipArr = {CreateAsset<VideoClip>(), film};
    chooser.vedio = player;
    chooser.platformComponent = tray;
    Place();

    // The callbacks are called directly, so the test needs no real laying down or lifting off.
    tray.AddCallBack(listed, tray);
    EXPECT_EQ(player.videoClip, film);
    tray.RemoveCallBack(other, tray);
    EXPECT_EQ(player.videoClip, film) << "taking off what carries no film changes nothing";
    tray.RemoveCallBack(listed, tray);
    // Taking off the listed cassette empties the player, unlike taking off the unlisted one.
    EXPECT_FALSE(player.videoClip);
}

}  // namespace
}  // namespace rt
