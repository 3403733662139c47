/*
 * Runs tweens and sequences on one object, the ball, and compares its position and the order of
 * the callbacks with worked values. Callbacks append words to a shared string, so a missing,
 * repeated or misplaced one changes the result. Sixty frames make one second, and most tweens are
 * linear so that the expected values are simple fractions of the way.
 */
#include "engine/anim/Tween.h"
#include "engine/scene/Object.h"
#include "support/EngineTest.h"

namespace rt {
namespace {

class TweenTest : public EngineTest {
protected:
    Callback<> Note(std::string what) {
        // Bound to the witness and not the ball, so that destroying the ball does not by itself
        // silence the callback.
        return {witness, [this, what] { notes += what + ' '; }};
    }
    Tween Slide(float toX, float seconds) { return tween::MoveX(ball, toX, seconds).SetEase(Ease::kLinear); }
    float X() const { return ball->Position().x; }

    Ref<Object> ball = Object::Create("ball"), witness = Object::Create("witness");
    std::string notes;
};

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndEasesOutToTheVeryEnd) {
    const Tween move =
        tween::Move(ball, {0.7f, 0, 0}, 1).SetDelay(0.5f).OnComplete(Note("complete")).OnKill(Note("kill"));
    RunFrames(15);
    // Falls within the delay, so the tween must start from here. Halfway through, the default ease
    // has covered 1 - 0.5² = 0.75 of the 4 units: -3.3 + 3 = -0.3.
    ball->SetPosition({-3.3f, 0, 0});
    RunFrames(45);
    EXPECT_NEAR(X(), -0.3f, 1e-3f);
    RunFrames(30);
    EXPECT_EQ(X(), 0.7f);
    EXPECT_FALSE(move.IsActive());
    // Calls on a finished tween or an empty handle do nothing, so "kill" is not noted a second
    // time.
    move.SetLoops(2).Kill();
    Sequence().AppendInterval(1).Kill();
    EXPECT_EQ(notes, "complete kill ");
}

TEST_F(TweenTest, EveryKindOfKillRunsOnKillAloneAndReleasesWhoeverWaits) {
    // Destroying the target has to come last, since the other rounds still need the ball.
    const std::function<void(Tween)> kills[] = {[](Tween move) { move.Kill(); }, [&](Tween) { tween::Kill(ball); },
                                                [](Tween) { tween::KillAll(); }, [&](Tween) { DestroyNow(ball); }};
    for (const auto& kill : kills) {
        notes.clear();
        const Tween move = Slide(1, 1).OnComplete(Note("complete")).OnKill(Note("kill"));
        const Task<> ended = move.Ended();
        RunFrames(5);
        EXPECT_FALSE(ended.IsDone());
        kill(move);
        // Longer than the tween's whole second, so a tween that survived its kill would have noted
        // "complete" by now.
        RunFrames(70);
        EXPECT_EQ(notes, "kill ");
        EXPECT_TRUE(ended.IsDone() && move.Ended().IsDone());
    }
}

TEST_F(TweenTest, KillingByTargetSparesOthersAndThePartsOfSequences) {
    const Tween other = tween::Move(witness, {1, 0, 0}, 1);
    const Sequence sequence = tween::NewSequence(witness).Append(Slide(1, 1));
    // The slide moves the ball but belongs to the witness's sequence. Only killing by the
    // sequence's own target stops it.
    tween::Kill(ball);
    RunFrames(30);
    EXPECT_NEAR(X(), 0.5f, 1e-3f);
    EXPECT_TRUE(other.IsActive());
    tween::Kill(witness);
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(TweenTest, LoopsRestartGoBackOrAddUp) {
    const struct {
        Loop loop;
        float inSecondRound, atEnd;
    } cases[] = {{Loop::kRestart, 1, 4}, {Loop::kYoyo, 3, 0}, {Loop::kIncremental, 5, 8}};
    for (const auto& [loop, inSecondRound, atEnd] : cases) {
        for (const bool inSequence : {false, true}) {
            ball->SetPosition({0, 0, 0});
            const Tween move = tween::BlendableMoveBy(ball, {4, 0, 0}, 1).SetEase(Ease::kLinear);
            (inSequence ? tween::NewSequence(ball).Append(move) : move).SetLoops(2, loop);
            // A quarter of the second round is done. Restart is at 0 + 1, yoyo is on its way back
            // at 4 - 1, and incremental adds to the first round at 4 + 1. A sequence around the
            // same move must loop alike.
            RunFrames(75);
            EXPECT_NEAR(X(), inSecondRound, 1e-3f);
            RunFrames(60);
            EXPECT_NEAR(X(), atEnd, 1e-3f);
        }
    }
}

TEST_F(TweenTest, ASequenceKeepsItsOrderEvenWithinOneFrame) {
    const Sequence inner = tween::NewSequence(ball).AppendInterval(0.001f).AppendCallback(Note("inner"));
    // The whole 0.003 seconds fit in one frame. Parts are played by their start: the slide begins
    // at 0 and so finishes before the scale inserted at 0.001, although it ends later, at 0.002.
    tween::NewSequence(ball)
        .AppendCallback(Note("first"))
        .Append(Slide(1, 0.002f).OnComplete(Note("moved")))
        .Append(inner)
        .AppendCallback([&] { notes += "last "; })
        .Insert(0.001f, tween::Scale(ball, {2, 2, 2}, 0).OnComplete(Note("inserted")))
        .OnComplete(Note("done"));
    // An endless loop of zero length could never use up a frame's time, so it completes at once.
    tween::NewSequence(ball).SetLoops(kEndless).OnComplete(Note("empty"));
    EXPECT_EQ(notes, "");
    RunFrames();
    EXPECT_EQ(notes, "first moved inserted inner last done empty ");
}

TEST_F(TweenTest, AnEndlessSequenceRestartsFromItsFirstStartValues) {
    tween::NewSequence(ball)
        .AppendCallback(Note("round"))
        .Append(Slide(2, 1))
        .Append(Slide(6, 1))
        .Join(tween::MoveY(ball, 2, 1).SetEase(Ease::kLinear))
        .SetLoops(kEndless);
    RunFrames(90);
    EXPECT_TRUE(Near(ball->Position(), {4, 1, 0}));
    // Half a second into the second round, the first slide again runs from 0 to 2, not from the 6
    // where the round ended, and y is back at its first value.
    RunFrames(60);
    EXPECT_TRUE(Near(ball->Position(), {1, 0, 0}));
    EXPECT_EQ(notes, "round round ");
}

TEST_F(TweenTest, ASequenceOutlivesThePartsTargetButNotItsOwner) {
    tween::NewSequence(witness).Append(Slide(1, 0.5f)).AppendCallback(Note("goes-on"));
    // Destroying the ball kills this sequence, which it owns, before its next step. The witness's
    // sequence loses only its slide and still reaches its callback at half a second.
    tween::NewSequence(ball).AppendCallback([&] { DestroyNow(ball); }).AppendCallback(Note("orphan"));
    RunFrames(30);
    EXPECT_EQ(notes, "goes-on ");
}

TEST_F(TweenTest, CallbacksMayKillEverythingAndStartMore) {
    tween::NewSequence(ball)
        .AppendCallback([&] {
            // Stops the rest of this sequence and also the other callback due in the same frame.
            // The timer started after it is new and must survive.
            tween::KillAll();
            tween::After(0.1f, Note("new"));
        })
        .AppendCallback(Note("same"))
        .OnComplete(Note("complete"));
    tween::After(0, Note("other"));
    RunFrames(10);
    EXPECT_EQ(notes, "new ");
}

TEST_F(TweenTest, AFailureIsReportedOnceAndStopsNothingElse) {
    const auto fail = [](float) { throw std::runtime_error("setter"); };
    tween::Value(
        ball, [] { return 0.0f; }, fail, 1, 1);
    tween::NewSequence(ball).AppendCallback([] { throw std::runtime_error("step"); }).AppendCallback(Note("next"));
    // The setter would throw in each of the five frames if its tween were not stopped by the first
    // failure. The sequence goes on to its next step instead.
    RunFrames(5);
    EXPECT_EQ(TakeUncaught(), (std::vector<std::string>{"setter", "step"}));
    EXPECT_EQ(notes, "next ");
}

TEST_F(TweenTest, RotationsGoTheShortWayUnlessToldOtherwiseAndBlendablesAddUp) {
    const auto halfway = [&](const std::function<void()>& start) {
        // The tweens of the previous call still have half their time to run and would turn the
        // ball as well.
        tween::KillAll();
        ball->SetEulerAngles({0, 0, 350});
        start();
        RunFrames(30);
        return ball->EulerAngles().z;
    };
    // The short way from 350 to 30 is +40, so half of it gives 370, which is 10. Beyond 360 the
    // way is -320, and half of that gives 190.
    EXPECT_NEAR(halfway([&] { tween::LocalRotate(ball, {0, 0, 30}, 1).SetEase(Ease::kLinear); }), 10, 0.1f);
    EXPECT_NEAR(halfway([&] {
                    tween::Rotate(ball, {0, 0, 30}, 1, tween::Turn::kBeyond360).SetEase(Ease::kLinear);
                }),
                190, 0.1f);
    const auto both = [&] {
        tween::BlendableRotateBy(ball, {0, 0, -10}, 0.1f).SetLoops(kEndless, Loop::kIncremental);
        tween::BlendableRotateBy(ball, {0, 0, -400}, 1).SetEase(Ease::kLinear);
    };
    // Five rounds of -10 and half of -400 make -250, and 350 - 250 = 100.
    EXPECT_NEAR(halfway(both), 100, 0.1f);
}

TEST_F(TweenTest, APathIsWalkedByLengthFromWhereTheTargetIs) {
    tween::LocalPath(ball, {{0, 0, 0}, {1, 0, 0}, {1, 3, 0}}, 1).SetEase(Ease::kLinear);
    // The path is 1 + 3 = 4 units long. Half of it is the whole first leg and one unit of the
    // second, regardless of the number of points.
    RunFrames(30);
    EXPECT_TRUE(Near(ball->Position(), {1, 1, 0}));
    RunFrames(30);
    EXPECT_TRUE(Near(ball->Position(), {1, 3, 0}));
}

TEST_F(TweenTest, NoCallbackRunsWhileTheEngineShutsDown) {
    struct Tidy : Component {
        // Runs while the engine is being taken down, when the kill must not reach the tween's
        // OnKill callback.
        void OnDisable() override { tween::KillAll(); }
    };
    ball->AddComponent<Tidy>();
    const Tween move = Slide(1, 1).OnKill(Note("kill"));
    RestartEngine();
    move.Kill();
    EXPECT_EQ(notes, "");
}

}  // namespace
}  // namespace rt
