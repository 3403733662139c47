/*
 * Checks how a room is measured from its wall pictures and its floor outline, and what follows
 * from that: the sun's path and the place of the walls among their siblings. Walls() returns an
 * inactive object, so a test can still change the outline or add components before SetActive(true)
 * sets off the measuring.
 */
#include <gmock/gmock.h>

#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/Texture.h"
#include "framework/assets/NamedReferences.h"
#include "framework/rooms/BackgroundComponent.h"
#include "support/EngineTest.h"

namespace rt {
namespace {

class BackgroundTest : public EngineTest {
protected:
    /// Walls of two pictures, 1000 and 1400 pixels wide and 750 high, over a floor outline.
    Object& Walls() {
        Object& walls = Object::Create("walls");
        walls.SetActive(false);
        // The offset shows up in the results: pictures 750 high reach 3.75 to either side of the
        // middle, which gives 4.25 at the top and -3.25 at the bottom.
        walls.SetLocalPosition({0, 0.5f, 0});
        Object& floor = Object::Create("Floor", walls);
        floor.AddComponent<PolygonCollider2D>().SetPoints({{0, -3.75f}, {24, -3.75f}, {23, -1.75f}, {0.5f, -1.75f}});
        walls.AddComponent<NamedReferences>().data.push_back({"Floor", &floor});
        BackgroundComponent& background = walls.AddComponent<BackgroundComponent>();
        Texture& texture = Texture::Create(Bitmap(1, 1, kWhite));
        // The empty entry between the pictures must be skipped: 1000 + 1400 gives the width of
        // 2400.
        background.sprites = {&Sprite::Create(texture, {1000, 750}), nullptr, &Sprite::Create(texture, {1400, 750})};
        return walls;
    }
};

TEST_F(BackgroundTest, TheWallsMeasureTheRoom) {
    Object& walls = Walls();
    walls.SetActive(true);
    const BackgroundComponent& background = *BackgroundComponent::Inst;
    EXPECT_EQ(background.width, 2400);
    EXPECT_EQ(background.height, 750);
    EXPECT_EQ(background.left, 0);
    // Left and right are the smallest and largest x of the floor outline, 0 and 24, and do not
    // come from the pictures.
    EXPECT_EQ(background.right, 24);
    EXPECT_NEAR(background.top, 4.25f, 1e-4f);
    EXPECT_NEAR(background.bottom, -3.25f, 1e-4f);
    EXPECT_THAT(background.colidFloors, testing::SizeIs(1));
}

TEST_F(BackgroundTest, AFloorOutlineWithoutPointsSpansNothing) {
    Object& walls = Walls();
    // Emptied before activation, since the outline is read then.
    walls.GetComponent<NamedReferences>()->Get<PolygonCollider2D>("Floor")->SetPoints({});
    walls.SetActive(true);
    const BackgroundComponent& background = *BackgroundComponent::Inst;
    EXPECT_EQ(background.left, 0);
    EXPECT_EQ(background.right, 0);
    EXPECT_EQ(background.width, 2400) << "the pictures still measure the room";
}

TEST_F(BackgroundTest, TheSunCrossesTheRoomAsItPansAndStopsAtEitherEnd) {
    Object& walls = Walls();
    walls.SetActive(true);
    const BackgroundComponent& background = *BackgroundComponent::Inst;
    // Between the ends x grows evenly as 6 + 32 * process, so 0.5 gives 22. Values below 0 or
    // above 1 are held at 6 and 38.
    const std::pair<float, float> cases[] = {{0, 6}, {0.5f, 22}, {1, 38}, {-0.2f, 6}, {1.5f, 38}};
    for (const auto& [process, x] : cases) EXPECT_FLOAT_EQ(background.SunMoonX(process), x) << process;
}

TEST_F(BackgroundTest, TheSkyTakesNoTouch) {
    Object& sky = Object::Create("sky");
    ItemStateComponent& state = sky.AddComponent<ItemStateComponent>();
    sky.AddComponent<BackgroundSkyComponent>();
    EXPECT_TRUE(state.isNotTouch);
    EXPECT_TRUE(state.isNotThrough);
}

TEST_F(BackgroundTest, TheOlderFormMeasuresAlikeAndStandsThird) {
    Object& room = Object::Create("room");
    // Four siblings come first, so the walls join at index 4 and have to move forward to reach
    // index 2.
    for (const char* name : {"a", "b", "c", "d"}) Object::Create(name, room);
    Object& walls = Walls();
    walls.SetParent(room);
    auto& older = walls.AddComponent<Model::BackgroundComponent>();
    older.sprites = walls.GetComponent<BackgroundComponent>()->sprites;
    walls.SetActive(true);
    EXPECT_EQ(older.right, 24);
    EXPECT_NEAR(older.top, 4.25f, 1e-4f);
    RunFrames(2);
    EXPECT_EQ(walls.SiblingIndex(), 2);
}

}  // namespace
}  // namespace rt
