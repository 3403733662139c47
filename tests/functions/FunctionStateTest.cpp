#include <gmock/gmock.h>

#include "FunctionTest.h"
#include "engine/anim/Animator.h"
#include "framework/units/Item.h"
#include "functions/devices/GifeBoxFunction.h"

namespace rt {
namespace {

using testing::ElementsAre;
using testing::Optional;

ColliderData CaseOf(int kind, int number, std::string parameter = "0") {
    return {.GameType = 1200, .ColliderType = kind, .OwnNode = number, .CaseType = std::move(parameter)};
}

class FunctionStateTest : public DeviceTest {
protected:
    /// Another unit beside the device: an item under the same parent.
    Object& Neighbour(std::string name) {
        // Sharing the parent makes the sibling indices of the unit and its neighbour comparable,
        // which the swap tests rely on.
        Object& neighbour = Object::Create(std::move(name), Device().Parent());
        neighbour.AddComponent<ItemStateComponent>();
        return neighbour;
    }
};

TEST_F(FunctionStateTest, CaseQueriesReadTheListInItsOrder) {
    // Number 3 appears twice, so the plain list gives it once, at its first place: 3, 2, 7. The
    // kind filter works before repeats are dropped, so kind 1 still finds the last case, also
    // number 3.
    function->Initialized({CaseOf(5, 3, "a&b"), CaseOf(4, 2, "7&9"), CaseOf(5, 7, "x"), CaseOf(1, 3, "again")});
    EXPECT_THAT(function->GetAllCase(), ElementsAre(3, 2, 7));
    EXPECT_THAT(function->GetAllCase(5), ElementsAre(3, 7));
    EXPECT_THAT(function->GetAllCase(1), ElementsAre(3));
    EXPECT_TRUE(function->HadCase(2));
    EXPECT_FALSE(function->HadCase(29));

    EXPECT_EQ(function->GetCaseType(3), "a&b") << "the first case of the number";
    EXPECT_EQ(function->GetCaseType(29), "0");
    // With a place given, the number only has to exist: place 1 holds number 2, and its parameter
    // comes back for 3. An unknown number gives "0", and place 4 is one past the last of four
    // cases, so it gives no value.
    EXPECT_THAT(function->GetCaseType(3, 1), Optional(std::string("7&9"))) << "the case at that place, whatever it is";
    EXPECT_THAT(function->GetCaseType(29, 1), Optional(std::string("0")));
    EXPECT_EQ(function->GetCaseType(3, 4), std::nullopt);

    EXPECT_THAT(function->GetTarget(2), ElementsAre(7, 9));
    EXPECT_THAT(function->GetTarget(29), ElementsAre(0, 0));
    EXPECT_NE(FailureOf([&] { function->GetTarget(3); }), "") << "\"a\" is no id";
}

TEST_F(FunctionStateTest, ClearingTheBusyFlagRunsThePendingActionOnce) {
    int runs = 0;
    function->PlayingOwnAction = [&] { ++runs; };
    function->SetIsPlayingOwn(true);
    function->SetIsPlayingOwnQuietly(false);
    EXPECT_EQ(runs, 0) << "a quiet change leaves the action waiting";
    // The flag is already false here, so the action hangs on the call and not on a change of the
    // flag. It is emptied when it runs, so the second call does nothing.
    function->SetIsPlayingOwn(false);
    function->SetIsPlayingOwn(false);
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(function->IsPlayingOwn());
    EXPECT_FALSE(function->PlayingOwnAction);
}

TEST_F(FunctionStateTest, SetUpHidesTheChildPartsAndStartsParticlesOnlyForAUnitWithItsOwnSound) {
    EXPECT_FALSE(particles->IsActiveSelf()) << "the presentation data hid its templates";
    // A null fourth part checks that set-up still hides the other three and logs one error instead
    // of stopping.
    sprites->AllChildGame.push_back(nullptr);
    function->Initialized({});
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(sprites->AllChildGame[i]->IsActiveSelf()) << i;
    EXPECT_EQ(CountLogged(log::Level::kError, "device"), 1) << "the missing part names the unit";
    EXPECT_TRUE(function->PlayGame.empty());

    Device().AddComponent<AudioSource>();
    function->Initialized({});
    ASSERT_EQ(function->PlayGame.size(), 1u);
    // The Ref turns false once its object is destroyed, so after RestAll it tells that the copy is
    // gone.
    const Ref<Object> copy = function->PlayGame[0];
    EXPECT_TRUE(copy->IsActiveSelf());
    EXPECT_EQ(copy->Parent(), Ref(Device()));
    EXPECT_TRUE(Near(copy->Position(), {0.5f, 1, -1})) << "in front of the particle point";

    function->RestAll();
    EXPECT_FALSE(copy);
    EXPECT_FALSE(Device().GetComponent<AudioSource>());
}

TEST_F(FunctionStateTest, ASeatOwnerHandsOutThreeSlotsAndNoFourth) {
    std::vector<int> taken;
    for (int i = 0; i < 3; ++i) {
        const auto seat = function->GetStay();
        ASSERT_TRUE(seat);
        taken.push_back(seat->index);
        EXPECT_TRUE(Near(seat->position, sprites->AllChildGame[i]->Position()));
    }
    EXPECT_THAT(taken, ElementsAre(0, 1, 2));
    EXPECT_FALSE(function->GetStay()) << "a fourth unit stays where it landed";
    EXPECT_THAT(function->StayState, ElementsAre(true, true, true));

    // Slot 1 is now the one free slot, so the next request gets it and all three are taken again.
    function->OverStay(1);
    EXPECT_EQ(function->GetStay()->index, 1);
    function->OverStay(-1);
    function->OverStay(3);
    EXPECT_THAT(function->StayState, ElementsAre(true, true, true)) << "no slot outside the three";
}

TEST_F(FunctionStateTest, TheAlternativeFormTakesTheUnitsPlaceAndGivesItBackHidden) {
    Object& form = Neighbour("form");
    Device().AddComponent<ItemStateComponent>().isSceneDrag = true;
    Device().SetPosition({2, 1, 0});
    // The negative x scale shows that the form takes over the unit's mirroring as well as its
    // place.
    Device().SetLocalScale({-1, 1, 1});
    function->SetChangeGame(form, false);
    EXPECT_FALSE(form.IsActiveSelf());

    Ref<Object> given;
    function->SetChangeGameActive([&](Object& shown) { given = shown; });
    EXPECT_EQ(given, Ref(form));
    EXPECT_TRUE(form.IsActiveSelf());
    EXPECT_FALSE(Device().IsActiveSelf());
    EXPECT_TRUE(Near(form.Position(), {2, 1, 0}));
    EXPECT_TRUE(Near(form.LocalScale(), {-1, 1, 1}));
    EXPECT_TRUE(form.GetComponent<ItemStateComponent>()->isSceneDrag);
    EXPECT_EQ(form.SiblingIndex() + 1, Device().SiblingIndex()) << "in the unit's place in the draw order";

    function->SetChangeGameActive(nullptr);
    EXPECT_FALSE(form.IsActiveSelf());
    EXPECT_FALSE(Device().IsActiveSelf()) << "the second swap hides the form and leaves the unit hidden";
}

TEST_F(FunctionStateTest, AWrappedFormStandsJustInFrontAndGivesBackWhatItWraps) {
    // This sibling sits between the unit and the box, so the box starts two places after the unit
    // and the index check fails unless the swap moves it.
    Neighbour("behind");
    Device().SetPosition({3, 2, -1});
    Object& box = Neighbour("box");
    box.AddComponent<GifeBoxFunction>().TargetGame = Device();
    function->SetGiftGame(box, false);
    EXPECT_TRUE(function->HadGif());
    function->ChangetoGif();
    EXPECT_TRUE(box.IsActiveSelf());
    EXPECT_FALSE(Device().IsActiveSelf());
    EXPECT_TRUE(Near(box.Position(), {3, 2, -0.1f}));
    EXPECT_EQ(box.SiblingIndex(), Device().SiblingIndex() + 1);

    box.SetPosition({5, 2, 0});
    box.AddComponent<FunctionCompent>().ChangeGoods();
    EXPECT_TRUE(Device().IsActiveSelf());
    EXPECT_FALSE(box.IsActiveSelf());
    EXPECT_TRUE(Near(Device().Position(), {5, 2, 0})) << "what was inside comes out where the box stood";
}

TEST_F(FunctionStateTest, TheChildObjectShowsAtAnOffsetAndHidesAgain) {
    Object& bed = Neighbour("bed");
    Device().SetPosition({1, 1, 0});
    function->SetChildGame(bed, false);
    // The offset is not added: with the unit at 1, 1 and an offset of 0.5, 0.5 the bed stands at
    // 0.5, 0.5.
    function->SetGameActive({0.5f, 0.5f, 0});
    EXPECT_TRUE(bed.IsActiveSelf());
    EXPECT_TRUE(Near(bed.Position(), {0.5f, 0.5f, 0}));
    function->SetGameActive({0.5f, 0.5f, 0});
    EXPECT_FALSE(bed.IsActiveSelf());
}

TEST_F(FunctionStateTest, APlantsFirstStageLocksItsAnimatorWhenGivenAnotherForm) {
    Device().AddComponent<Item>().assetId = 1501;
    function->SetChangeGame(Neighbour("next stage"), false);
    EXPECT_EQ(function->NowPlay, 100);
}

TEST_F(FunctionStateTest, TheCashMachinePaysSixTimesAtMostFivePerSecond) {
    std::vector<Ref<Sprite>> pictures;
    for (int i = 0; i < 8; ++i) pictures.push_back(CreateAsset<Sprite>("state " + std::to_string(i)));
    sprites->AllState = pictures;
    sprites->AllBackground = {CreateAsset<Sprite>("full"), CreateAsset<Sprite>("empty")};
    Object& display = Object::Create("state", Device());
    Object& background = Object::Create("background", Device());
    const Ref<SpriteRenderer> shown = display.AddComponent<SpriteRenderer>();
    const Ref<SpriteRenderer> behind = background.AddComponent<SpriteRenderer>();
    Device().GetComponent<NamedReferences>()->data.push_back({"state", display});
    Device().GetComponent<NamedReferences>()->data.push_back({"background", background});

    EXPECT_TRUE(function->ATMTimeState(0.2f));
    EXPECT_FALSE(function->ATMTimeState(0.2f));
    RunSeconds(0.25f);
    EXPECT_TRUE(function->ATMTimeState(0.2f));

    std::vector<bool> paid;
    // Six payments move the picture from 0 to 6 and the seventh is refused, leaving picture 6 and
    // the second background; AddATM then steps back one, to 5.
    for (int i = 0; i < 7; ++i) paid.push_back(function->PlayPicture());
    EXPECT_THAT(paid, ElementsAre(true, true, true, true, true, true, false));
    EXPECT_EQ(shown->sprite, pictures[6]);
    EXPECT_EQ(behind->sprite, sprites->AllBackground[1]);

    function->AddATM();
    EXPECT_EQ(function->NowCSprite, 5);
    EXPECT_EQ(shown->sprite, pictures[5]);
}

TEST_F(FunctionStateTest, TheAnimatorToggleClearsTheBusyFlagWhenItsAnimationIsAllButOver) {
    Animator& animator = Device().AddComponent<Animator>();
    animator.data = fixture::LoadAsset<AnimatorData>(R"({"defaultState": "0", "states": [
        {"name": "0", "seconds": 0.5}, {"name": "1", "seconds": 0.5}]})");
    function->Initialized({});
    EXPECT_EQ(function->animator, Ref(animator));

    int ended = 0;
    function->SetIsPlayingOwnQuietly(true);
    function->PlayingOwnAction = [&] { ++ended; };
    // The animator starts in "0", so the toggle goes to "1" and returns that number. Its half
    // second is not over after 0.4 but is after 0.6, when the flag falls and the action runs.
    EXPECT_EQ(function->PlayAnimatorAuto(), 1);
    EXPECT_EQ(animator.StateName(), "1");
    RunSeconds(0.4f);
    EXPECT_TRUE(function->IsPlayingOwn());
    RunSeconds(0.2f);
    EXPECT_FALSE(function->IsPlayingOwn());
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(function->PlayAnimatorAuto(), 0);
    EXPECT_EQ(animator.StateName(), "0");
}

TEST_F(FunctionStateTest, TimersRunEveryFrameAndThenOnce) {
    int frames = 0, ends = 0;
    function->UpdateTimeCase(
        0.5f, [&] { ++ends; }, [&] { ++frames; });
    function->WaitTimeCase(0.3f, [&] { ++ends; });
    RunSeconds(0.25f);
    EXPECT_EQ(ends, 0);
    RunSeconds(0.35f);
    EXPECT_EQ(ends, 2);
    EXPECT_NEAR(frames, 30, 1);

    function->WaitTimeCase(0.1f, [&] { ++ends; });
    // Switching the unit off drops the waiting timer and switching it on does not bring it back,
    // so the count stays at 2.
    Device().SetActive(false);
    Device().SetActive(true);
    RunSeconds(0.2f);
    EXPECT_EQ(ends, 2) << "a timer stops with its unit";
}

TEST_F(FunctionStateTest, TheRotateAngleTurnsThePicture) {
    function->SetRotateAngle(-30);
    EXPECT_EQ(function->RotateAngle(), -30);
    // Euler angles read back between 0 and 360, so -30 appears as 330, while RotateAngle keeps the
    // signed value.
    EXPECT_NEAR(sprite->LocalEulerAngles().z, 330, 1e-3);
}

}  // namespace
}  // namespace rt
