/*
 * Checks how keyframe curves drive skeletons and animators, from stored JSON to the resulting
 * pose. The skeleton tests write their events into one string, so a single comparison covers both
 * which events came and their order. Sixty frames make one second, and the expected angles and
 * positions are worked out from that. The curve test samples without an engine, and the animator
 * test plays states on a child object.
 */
#include <nlohmann/json.hpp>

#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Loading.h"
#include "engine/scene/Scene.h"
#include "support/EngineTest.h"

namespace rt {
namespace {

// Exceptions from LoadFields pass through to the caller, which the test for refused names relies
// on.
template <class T>
T& Load(const char* stored) {
    T& asset = CreateAsset<T>();
    LoadFields(asset, Json::parse(stored));
    return asset;
}

class SkeletonTest : public EngineTest {
protected:
    SkeletonTest() {
        // Curves add to the setup pose: "wave" takes the arm from 10 to 50 degrees. "rise" has a
        // single key, so it holds the arm 2 units higher for its whole length.
        figure->skeleton = Load<SkeletonData>(R"({
            "bones": [{"name": "arm", "position": [1, 0], "rotation": 10}],
            "animations": [
                {"name": "wave", "seconds": 1, "curves": [{"target": "arm", "turn": [0, 40], "ease": "linear"}]},
                {"name": "rise", "seconds": 0.5, "curves": [{"target": "arm", "move": [[0, 2]]}]}]})");
        figure->Start.Subscribe(figure, Note("start"));
        figure->Complete.Subscribe(figure, Note("complete"));
        figure->End.Subscribe(figure, Note("end"));
    }

    std::function<void(const TrackEntry&)> Note(std::string what) {
        return [this, what](const TrackEntry& entry) { notes += what + ':' + entry.name + ' '; };
    }
    float Angle() const { return figure->PoseOf("arm").rotation; }

    Ref<SkeletonAnimation> figure = Object::Create("figure").AddComponent<SkeletonAnimation>();
    std::string notes;
};

TEST_F(SkeletonTest, CompletesOnceOrEveryRoundAndEndsOnlyWhenItLeavesItsTrack) {
    figure->SetAnimation(0, "wave", false)->End.Subscribe(figure, Note("own-end"));
    // The 2.5 seconds outlast the one-second animation, yet it completes once, holds its last
    // angle of 10 + 40, and ends only when the next one takes its track.
    RunFrames(150);
    EXPECT_EQ(Angle(), 50);
    figure->timeScale = 2;
    figure->SetAnimation(0, "rise", true);
    // Half a second at double speed is one second of animation, so the half-second loop completes
    // twice.
    RunFrames(30);
    figure->ClearTracks();
    EXPECT_EQ(notes, "start:wave complete:wave own-end:wave end:wave start:rise complete:rise complete:rise end:rise ");
}

TEST_F(SkeletonTest, AHandlerMayChainAnAnimationOrDestroyTheSkeleton) {
    // This runs after the note subscribed in the constructor, so "complete" is written before the
    // handler changes anything. Clearing the tracks then gives "end:rise" before "start:wave", and
    // destroying the skeleton on its own event adds no further note.
    figure->Complete.Subscribe(figure, [&](const TrackEntry& entry) {
        if (entry.name == "wave") return DestroyNow(figure->Entity());
        figure->ClearTracks();
        figure->SetAnimation(0, "wave", true);
    });
    figure->SetAnimation(0, "rise", false);
    RunFrames(200);
    EXPECT_EQ(notes, "start:rise complete:rise end:rise start:wave complete:wave ");
}

TEST_F(SkeletonTest, QueuedAnimationsWaitAndTracksLieOverOneAnother) {
    figure->SetAnimation(0, "rise", false);
    // The wave waits one second, so after 90 frames it is halfway: 10 + 20 = 30 degrees. The last
    // argument of the next call is left out, so "rise" follows when the wave completes at two
    // seconds, which 125 frames have just passed.
    figure->AddAnimation(1, "wave", false, 1);
    figure->AddAnimation(1, "rise", true);
    RunFrames(90);
    EXPECT_NEAR(Angle(), 30, 1);
    EXPECT_TRUE(Near(figure->PoseOf("arm").position, {1, 2}));
    RunFrames(35);
    EXPECT_EQ(figure->Current(1)->name, "rise");
}

TEST_F(SkeletonTest, ClearingFreezesThePoseAndTheEmptyAnimationMixesItOut) {
    figure->SetAnimation(0, "wave", true);
    RunFrames(30);
    figure->ClearTrack(0);
    RunFrames(10);
    EXPECT_NEAR(Angle(), 30, 0.1f);
    // Mixing out takes one second. After half of it the arm is midway between the frozen 30
    // degrees and the setup angle of 10.
    figure->SetEmptyAnimation(0, 1);
    RunFrames(30);
    EXPECT_NEAR(Angle(), 20, 0.1f);
    figure->SetToSetupPose();
    EXPECT_EQ(Angle(), 10);
}

TEST_F(SkeletonTest, TheStartingAnimationYieldsToOneSetBeforeCreation) {
    figure->animation = "wave";
    // Copies of an inactive object are inactive too, which leaves time to set an animation before
    // activation would start the stored one.
    figure->Entity().SetActive(false);
    for (const bool directed : {false, true}) {
        const auto copy = Instantiate(figure->Entity()).GetComponent<SkeletonAnimation>();
        if (directed) copy->SetAnimation(0, "rise", false);
        copy->Entity().SetActive(true);
        EXPECT_EQ(copy->Current(0)->name, directed ? "rise" : "wave");
    }
}

TEST_F(SkeletonTest, RefusesNamesThatLeadNowhere) {
    EXPECT_THROW(figure->SetAnimation(0, "dance", false), std::invalid_argument);
    // In order: a slot on an undeclared bone, a slot that names no bone, a curve with an unknown
    // target, and two times for three keys.
    for (const char* stored : {R"({"slots": [{"name": "hand", "bone": "arm"}]})",
                               R"({"bones": [{"name": "arm"}], "slots": [{"name": "arm"}]})",
                               R"({"animations": [{"name": "a", "curves": [{"target": "leg"}]}]})",
                               R"({"bones": [{"name": "arm"}], "animations": [{"curves": [
                                   {"target": "arm", "times": [0, 1], "turn": [1, 2, 3]}]}]})"}) {
        EXPECT_THROW(Load<SkeletonData>(stored), ContentError) << stored;
    }
}

TEST(CurveTest, KeysAreSpreadEvenlyOrFollowTheirTimes) {
    Curve curve{.ease = Ease::kLinear, .turn = {0, 10, 30}, .visible = {1, 0, 1}};
    // Without times, the three keys lie at 0, 2 and 4 seconds, so 3 is midway between 10 and 30.
    // Visibility is not blended but switches at that midpoint, and a channel without keys gives no
    // value.
    EXPECT_FLOAT_EQ(*curve.Sample(3, 4).turn, 20);
    EXPECT_EQ(curve.Sample(2.5f, 4).visible, 0);
    EXPECT_EQ(curve.Sample(3, 4).visible, 1);
    EXPECT_FALSE(curve.Sample(3, 4).move);
    // Before the first time its key holds. Where two keys share a time the later one wins, so 2
    // gives 30 and not 10.
    curve.times = {1, 2, 2};
    EXPECT_FLOAT_EQ(*curve.Sample(0, 4).turn, 0);
    EXPECT_FLOAT_EQ(*curve.Sample(1.5f, 4).turn, 5);
    EXPECT_FLOAT_EQ(*curve.Sample(2, 4).turn, 30);
}

using AnimatorTest = EngineTest;

TEST_F(AnimatorTest, PlaysStatesOnChildrenAndLeavesAloneWhatTheyDoNotKey) {
    Object& oven = Object::Create("oven");
    Object& door = Object::Create("door", oven);
    // The curves move only x and y and fade only alpha. The depth of -1 and the red must therefore
    // still be there afterwards.
    door.SetLocalPosition({0, 0, -1});
    auto& glass = door.AddComponent<SpriteRenderer>();
    glass.color = {1, 0, 0, 1};
    auto& animator = oven.AddComponent<Animator>();
    animator.data = Load<AnimatorData>(R"({"defaultState": "0", "states": [
        {"name": "1", "seconds": 1, "curves": [{"target": "door", "move": [[0, 0], [2, 0]], "alpha": [0, 1]},
                                               {"target": "door", "visible": [1]}]},
        {"name": "0", "curves": [{"target": "door", "visible": [0]}]}]})");
    RunFrames();
    EXPECT_FALSE(door.IsActiveSelf());
    EXPECT_GE(animator.NormalizedTime(), 1);

    animator.Play("1");
    EXPECT_EQ(animator.StateHash(), Animator::NameHash("1"));
    EXPECT_LT(animator.NormalizedTime(), 0.01f);
    RunFrames(30);
    EXPECT_TRUE(door.IsActiveSelf());
    EXPECT_TRUE(Near(door.LocalPosition(), {1, 0, -1}));
    EXPECT_TRUE(Near(Vec3(glass.color.r, glass.color.g, glass.color.a), {1, 0, 0.5f}));

    // Playing the current state again does not restart it, and an unknown name is logged and
    // changes nothing. The time therefore runs on from 0.5 to 1.5, while the door rests at its
    // last key.
    animator.Play("1");
    animator.Play("missing");
    RunFrames(60);
    EXPECT_NEAR(animator.NormalizedTime(), 1.5f, 1e-3f);
    EXPECT_TRUE(Near(door.LocalPosition(), {2, 0, -1}));
    EXPECT_EQ(CountLogged(log::Level::kError, "missing"), 1);
}

}  // namespace
}  // namespace rt
