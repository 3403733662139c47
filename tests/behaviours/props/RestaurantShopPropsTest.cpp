/*
 * Runs restaurant and shop props through their use: an oven door, a dishwasher, floor stains with
 * the mop that wipes them, a scrolling shelf and stacked goods. Each test assembles its prop by
 * hand; the oven, washer, floor and mop stay inactive until their fields are set, so that they
 * wake fully wired. Input arrives by two routes: doors and shelf buttons get a direct MouseUp,
 * while the washer and the mop are driven through their touch state. Frames or seconds are then
 * run so that animations, scrolls and removals can take effect before the checks.
 */
#include <gmock/gmock.h>

#include "behaviours/props/CleanStainTool.h"
#include "behaviours/props/Dishwasher.h"
#include "behaviours/props/KaoxiangFunction.h"
#include "behaviours/props/RestaurantBackgroundComponent.h"
#include "behaviours/props/ScrollGoods.h"
#include "behaviours/props/StackedGoods.h"
#include "engine/anim/Animator.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/scene/Scene.h"
#include "framework/assets/NamedReferences.h"
#include "framework/core/Init.h"
#include "framework/units/GameObjectRoot.h"
#include "framework/units/Item.h"
#include "framework/units/Unit.h"
#include "functions/FunctionTest.h"
#include "interaction/surfaces/PlatformComponent.h"
#include "interaction/touch/MouseEvent.h"
#include "interaction/touch/ObjectStateComponent.h"
#include "support/EngineTest.h"

namespace rt {
namespace {

class PropsTest : public EngineTest {
protected:
    // Gives each test a new scene that bears the game scene's name.
    PropsTest() { Scene::Current().Load(Init::kSceneName, Scene::Current().NewTemplate(Init::kSceneName)); }

    // Walks the touch state through a whole tap in one call, with no frame between. Ending on
    // kNone leaves it at rest, so the next tap starts from a clean press. The object must have an
    // ObjectStateComponent.
    static void Tap(Object& touched) {
        ObjectStateComponent& state = *touched.GetComponent<ObjectStateComponent>();
        for (const InputState each : {InputState::kDown, InputState::kUp, InputState::kNone}) state.SetNowstate(each);
    }
};

TEST_F(PropsTest, TheOvenDoorOpensAndShutsItsShelvesAndAPresetDoorShutsFirst) {
    // Both starting values of `IsOpen` go through the same two presses, so every expectation below
    // flips with `preset`.
    for (const bool preset : {false, true}) {
        SCOPED_TRACE(preset);
        Object& oven = Object::Create("oven");
        oven.SetActive(false);
        Object& door = Object::Create("door", oven);
        Animator& animator = door.AddComponent<Animator>();
        // State "0" goes with the door opening and "1" with it shutting; "rest" is neither, so the
        // first press has to change the state in both runs.
        animator.data = fixture::LoadAsset<AnimatorData>(
            R"({"defaultState": "rest", "states": [{"name": "rest"}, {"name": "0", "seconds": 0.5}, {"name": "1", "seconds": 0.5}]})");
        Object& shelf = Object::Create("shelf", oven);
        shelf.AddComponent<PlatformComponent>();
        KaoxiangFunction& function = oven.AddComponent<KaoxiangFunction>();
        function.Door = door;
        function.IsOpen = preset;
        oven.SetActive(true);
        RunFrames(1);
        // Holds for the preset door as well: `IsOpen` set beforehand does not show the shelves at
        // the start.
        EXPECT_FALSE(shelf.IsActiveSelf()) << "the shelves wait behind the shut door";

        // With `preset` false this press opens: state "0", shelves shown. With `preset` true it
        // shuts: state "1", shelves still hidden. The second press does the opposite in each run.
        door.GetComponent<MouseEvent>()->MouseUp();
        EXPECT_EQ(animator.StateName(), preset ? "1" : "0");
        EXPECT_EQ(shelf.IsActiveSelf(), !preset);
        door.GetComponent<MouseEvent>()->MouseUp();
        EXPECT_EQ(animator.StateName(), preset ? "0" : "1");
        EXPECT_EQ(shelf.IsActiveSelf(), preset);

        // The test never adds a MouseEvent to the door, so the one used above came from the oven,
        // which has to take it away again when switched off.
        oven.SetActive(false);
        RunFrames(1);
        EXPECT_FALSE(door.GetComponent<MouseEvent>()) << "a put-away oven leaves no relay on its door";
    }
}

TEST_F(PropsTest, TheDishwasherHidesItsRacksAndHumsWhileItRuns) {
    Object& washer = Object::Create("washer");
    washer.SetActive(false);
    washer.AddComponent<Item>();
    Object& touch = Object::Create("touch", washer);
    touch.AddComponent<ObjectStateComponent>();
    Object& rack = Object::Create("rack", washer);
    PlatformComponent& surface = rack.AddComponent<PlatformComponent>();
    SkeletonAnimation& skeleton = washer.AddComponent<SkeletonAnimation>();
    // The washer plays "0-1" once on starting, repeats "1" while it runs, and plays "1-0" on
    // stopping.
    skeleton.skeleton = fixture::LoadAsset<SkeletonData>(
        R"({"animations": [{"name": "0-1", "seconds": 0.5}, {"name": "1", "seconds": 1}, {"name": "1-0", "seconds": 0.5}]})");
    AudioSource& audio = washer.AddComponent<AudioSource>();
    // Two different clips on one audio source, so comparing references tells which sound was set
    // last.
    const Ref<AudioClip> hum = fixture::Clip(2), click = fixture::Clip(0.5f);
    Dishwasher& dishwasher = washer.AddComponent<Dishwasher>();
    dishwasher.goTouch = touch;
    dishwasher.platformComponents = {surface};
    dishwasher.ske = skeleton;
    dishwasher.ado = audio;
    dishwasher.clipOpen = hum;
    dishwasher.clipClose = click;
    washer.SetActive(true);
    RunFrames(2);
    EXPECT_TRUE(rack.IsActiveSelf());
    EXPECT_EQ(skeleton.Current(0)->name, "1-0") << "a stopped washer plays its way into rest";

    Tap(touch);
    EXPECT_EQ(skeleton.Current(0)->name, "0-1");
    EXPECT_TRUE(rack.IsActiveSelf()) << "the racks stay until the washer has closed";
    // Longer than the 0.5 s of "0-1", so the loop has begun and the racks have been hidden.
    RunSeconds(0.7f);
    EXPECT_EQ(skeleton.Current(0)->name, "1");
    EXPECT_TRUE(skeleton.Current(0)->loop);
    EXPECT_FALSE(rack.IsActiveSelf());
    EXPECT_EQ(audio.Clip(), hum);
    EXPECT_TRUE(audio.IsPlaying());

    Tap(touch);
    // One frame is enough for the racks to return: hiding them waits for the closing animation,
    // but showing them does not wait for "1-0" to end.
    RunFrames(1);
    EXPECT_EQ(skeleton.Current(0)->name, "1-0");
    EXPECT_TRUE(rack.IsActiveSelf());
    EXPECT_EQ(audio.Clip(), click);
}

TEST_F(PropsTest, FoodAndDrinkLeaveATintedStainThatTheMopWipesAway) {
    Object& room = Object::Create("room");
    room.SetActive(false);
    Object& outline = Object::Create("Floor", room);
    // The outline reaches from -10 to 10 across and from -4 to 0 in height, so food dropped at (3,
    // -2) lies inside it.
    outline.AddComponent<PolygonCollider2D>().SetPoints({{-10, -4}, {10, -4}, {10, 0}, {-10, 0}});
    room.AddComponent<NamedReferences>().data.push_back({"Floor", &outline});
    RestaurantBackgroundComponent& floor = room.AddComponent<RestaurantBackgroundComponent>();
    // Created outside the room, so that the template's own collider is not counted as a stain.
    Object& stainTemplate = Object::Create("stain");
    stainTemplate.SetActive(false);
    SpriteRenderer& stainPicture = stainTemplate.AddComponent<SpriteRenderer>();
    stainPicture.drawMode = DrawMode::kSliced;
    stainTemplate.SetLayer(Layer("Stain"));
    stainTemplate.AddComponent<BoxCollider2D>().SetSize({1, 1});
    floor.goStain = stainTemplate;
    Texture& splash = Texture::Create(Bitmap(2, 2, kWhite));
    // A single picture leaves no choice, so every stain looks the same whichever way one is
    // picked.
    floor.spStainType = {Sprite::Create(splash, {2, 2})};
    room.SetActive(true);

    // Half of the food's picture is clear red, half clear nothing.
    Bitmap pixels(2, 2, {1, 0, 0, 1});
    // Clears two of the four pixels. The average over the picture is then 0.5 red and 0.5 alpha,
    // the tint expected of the stain below.
    pixels.At(0, 1) = pixels.At(1, 1) = Pixel{};
    Sprite& tomato = Sprite::Create(Texture::Create(pixels), {2, 2});
    const auto dropped = [&](int type) -> Unit& {
        Object& food = Object::Create("food", room);
        Object& picture = Object::Create("sprite", food);
        picture.AddComponent<SpriteRenderer>().sprite = tomato;
        food.AddComponent<NamedReferences>().data.push_back({"sprite", &picture});
        // The type decides whether anything is left on the floor; the rest of the food is the same
        // in each call.
        food.AddComponent<ItemStateComponent>().type = type;
        food.SetPosition({3, -2, 0});
        // Only its looks matter here, not its life as a unit.
        food.SetActive(false);
        return food.AddComponent<Unit>();
    };
    // Counts box colliders under the room: a stain brings one, while the floor outline is a
    // polygon and the food has none.
    const auto stains = [&] { return room.GetComponentsInChildren<BoxCollider2D>().size(); };

    floor.AddToFloor(dropped(2));
    EXPECT_EQ(stains(), 0u) << "a plate leaves no stain";
    floor.AddToFloor(dropped(ItemType::kDrink));
    ASSERT_EQ(stains(), 1u);
    const Ref<SpriteRenderer> stain = room.GetComponentsInChildren<BoxCollider2D>()[0]->GetComponent<SpriteRenderer>();
    EXPECT_THAT(stain->color.r, testing::FloatNear(0.5f, 0.01f));
    EXPECT_THAT(stain->color.a, testing::FloatNear(0.5f, 0.01f));
    EXPECT_EQ(stain->Entity().Position().x, 3);
    EXPECT_EQ(stain->Entity().Position().y, -2);

    Object& mop = Object::Create("mop");
    mop.SetActive(false);
    mop.AddComponent<ObjectStateComponent>();
    Collider2D& head = mop.AddComponent<BoxCollider2D>();
    CleanStainTool& tool = mop.AddComponent<CleanStainTool>();
    // One object serves as both the handle that is touched and the owner of the wiping collider.
    tool.goTouch = mop;
    tool.colid = head;
    mop.SetActive(true);
    RunFrames(1);
    mop.SetPosition({3, -2, 0});
    // A frame after the move, so the mop's new position is taken up before wiping begins.
    RunFrames(1);
    // Five drag updates take the alpha from 0.5 to 0.25, which is 0.05 for each update; five more
    // bring it to 0.
    for (int frame = 0; frame < 5; ++frame) mop.GetComponent<ObjectStateComponent>()->UpdateDrag();
    EXPECT_THAT(stain->color.a, testing::FloatNear(0.25f, 0.01f));
    for (int frame = 0; frame < 5; ++frame) mop.GetComponent<ObjectStateComponent>()->UpdateDrag();
    // The stain is counted only after another frame, which gives its removal time to take effect.
    RunFrames(1);
    EXPECT_EQ(stains(), 0u) << "wiped clean";
}

TEST_F(PropsTest, TheShelfShowsThreeGoodsAtATimeAndScrollsOnePlacePerTap) {
    Object& shelf = Object::Create("shelf");
    Object& platform = Object::Create("Platform", shelf);
    Object& column = Object::Create("column", platform);
    Object& up = Object::Create("up", shelf);
    Object& bottom = Object::Create("bottom", shelf);
    shelf.AddComponent<NamedReferences>().data.push_back({"Platform", &platform});
    // The goods lie about the room in no order; the lowest goes first.
    std::vector<Ref<Object>> goods;
    for (int i = 0; i < 13; ++i) {
        // The goods start in the room and not on the shelf; the shelf has to gather them into its
        // column by itself.
        Object& each = Object::Create("goods", GameObjectRoot::RootScene());
        each.AddComponent<Item>().assetId = ScrollGoods::kFirstGoods + i;
        // 5 and 13 share no factor, so the thirteen heights 0 to 12 each occur once but out of
        // order: 0, 5, 10, 2 and so on. The first goods lie lowest.
        each.SetPosition({0, static_cast<float>((i * 5) % 13), 0});
        goods.push_back(each);
    }
    ScrollGoods& scroll = shelf.AddComponent<ScrollGoods>();
    RunFrames(2);
    ASSERT_EQ(column.ChildCount(), 13);
    // Reads the active children anew on each call, so it follows the window as it scrolls.
    const auto shown = [&] {
        std::vector<int> indices;
        for (int i = 0; i < column.ChildCount(); ++i)
            if (column.Child(i).IsActiveSelf()) indices.push_back(i);
        return indices;
    };
    EXPECT_THAT(shown(), testing::ElementsAre(0, 1, 2));
    EXPECT_EQ(column.Child(0).GetComponent<Item>()->assetId, ScrollGoods::kFirstGoods);
    // Places start at -1.71 and lie 1.3 apart, which puts the third at 0.89.
    EXPECT_FLOAT_EQ(column.Child(2).LocalPosition().y, -1.71f + 2 * 1.3f);

    bottom.GetComponent<MouseEvent>()->MouseUp();
    EXPECT_FALSE(scroll.runing) << "nothing lies below the first goods";
    for (int tap = 0; tap < 3; ++tap) {
        up.GetComponent<MouseEvent>()->MouseUp();
        up.GetComponent<MouseEvent>()->MouseUp();  // during the scroll: ignored
        // Lets the scroll finish, since a tap made while it is still moving is dropped.
        RunSeconds(0.6f);
    }
    EXPECT_THAT(shown(), testing::ElementsAre(3, 4, 5));
    // Three counted taps move the column down by 3.9 in all; had the doubled taps counted, it
    // would have gone further.
    EXPECT_THAT(column.LocalPosition().y, testing::FloatNear(-3 * 1.3f, 0.001f));
    // One place back down: the window goes from 3, 4, 5 to 2, 3, 4.
    bottom.GetComponent<MouseEvent>()->MouseUp();
    RunSeconds(0.6f);
    EXPECT_THAT(shown(), testing::ElementsAre(2, 3, 4));
}

TEST_F(PropsTest, StackedGoodsSitOneAboveAnotherAndSayWhichPartTheyLack) {
    const auto goods = [](Object& parent, bool withParts) -> StackedGoods& {
        Object& root = Object::Create("goods", parent);
        if (withParts) {
            Object& picture = Object::Create("sprite", root);
            picture.AddComponent<SpriteRenderer>().sortingOrder = 4;
            Object& mark = Object::Create("pos", root);
            mark.SetLocalPosition({0, 0.3f, 0});
            // The parts are listed before StackedGoods is added, so they are there whenever it
            // looks them up. Goods made without parts have no NamedReferences at all.
            root.AddComponent<NamedReferences>().data = {{"sprite", &picture}, {"pos", &mark}};
        }
        return root.AddComponent<StackedGoods>();
    };
    Object& shelf = Object::Create("shelf");
    Object& crate = Object::Create("crate", shelf);
    StackedGoods& lower = goods(crate, true);
    // Starts under a different parent from the lower one, so that the move into the crate can be
    // seen.
    StackedGoods& upper = goods(shelf, true);

    // The lower goods' mark is 0.3 up, so the upper picture is raised to 0.3, and its sorting
    // order becomes 4 + 1 = 5.
    upper.Stacked(lower, lower.GetPos());
    EXPECT_EQ(upper.sprite->LocalPosition().y, 0.3f);
    EXPECT_EQ(upper.sRenderer->sortingOrder, 5) << "drawn over the one below";
    EXPECT_EQ(upper.Entity().Parent().Get(), &crate) << "beside the one below";

    StackedGoods& bare = goods(shelf, false);
    // Without a "pos" or "sprite" part the getters fall back to zero and log an error instead of
    // failing.
    EXPECT_EQ(bare.GetPos(), Vec3(0));
    EXPECT_EQ(bare.GetOrderLayer(), 0);
    // These are the component's own messages, the first about the missing mark and the second
    // about the missing picture. They are matched as text, so rewording them there means changing
    // them here too.
    EXPECT_EQ(CountLogged(log::Level::kError, "没有Pos，检测是否添加posgameObject"), 1);
    EXPECT_EQ(CountLogged(log::Level::kError, "没有sprite，检测是否丢失sprite"), 1);
}

}  // namespace
}  // namespace rt
