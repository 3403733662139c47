#include <gmock/gmock.h>

#include "behaviours/props/theatre/SceneItem.h"
#include "behaviours/props/theatre/TheaterCurtain.h"
#include "interaction/characters/CharacterTest.h"

namespace rt {
namespace {

using cast::kAdult, cast::kApple, cast::kCup, cast::kHairStyle;

/// A stage in the room with two sets: the first a cup that stands on the stage and the grown-up, borrowed from the
/// room; the second a hair piece. The grown-up stands in the room before any set is chosen.
class TheatreTest : public CharacterTest {
protected:
    TheatreTest() {
        actor = Place(kAdult, {5, 0, 0});
        theatre = Object::Create("theatre", GameObjectRoot::RootScene()).AddComponent<TheaterCurtain>();
        theatre->listData = {{Line(kCup, {1, 2, 0}), Line(kAdult, {2, 2, 0})}, {Line(kHairStyle, {3, 2, 0})}};
        theatre->listInfo = {{nullptr, nullptr}, {nullptr}};
    }

    static SceneItem Line(std::int64_t id, Vec3 at) {
        SceneItem line;
        line.assetID = id;
        line.position = at;
        return line;
    }
    void Choose(int set) {
        theatre->idx = set;
        theatre->OnBrace();
    }
    static int LiveUnitsOf(std::int64_t id) {
        int count = 0;
        for (const Ref<Unit>& unit : UnitManager::Inst->GetAll()) count += unit && unit->assetId == id;
        return count;
    }

    Ref<Unit> actor;
    Ref<TheaterCurtain> theatre;
};

TEST_F(TheatreTest, ASetIsBuiltOnceThenOnlyShownAndHiddenAndTheLastBraceClearsTheStage) {
    Choose(0);
    const Ref<Object> cup = theatre->listInfo[0][0];
    ASSERT_TRUE(cup);
    EXPECT_EQ(cup->Parent(), Ref<Object>(GameObjectRoot::RootScene()));
    EXPECT_EQ(cup->Position(), Vec3(1, 2, 0));
    EXPECT_EQ(theatre->listInfo[0][1], Ref<Object>(actor->Entity())) << "the grown-up in the room is borrowed";
    EXPECT_EQ(actor->Position(), Vec3(2, 2, 0));
    EXPECT_EQ(LiveUnitsOf(kAdult), 1);

    Choose(1);
    EXPECT_FALSE(cup->IsActiveSelf());
    EXPECT_FALSE(actor->Entity().IsActiveSelf()) << "a borrowed character goes with its set";
    ASSERT_TRUE(theatre->listInfo[1][0]);
    EXPECT_TRUE(theatre->listInfo[1][0]->IsActiveSelf());

    Choose(0);
    EXPECT_EQ(theatre->listInfo[0][0], cup) << "chosen again, the same pieces come back";
    EXPECT_TRUE(cup->IsActiveSelf());
    EXPECT_EQ(LiveUnitsOf(kCup), 1);

    Choose(4);
    for (const auto& slots : theatre->listInfo) {
        for (const Ref<Object>& piece : slots) EXPECT_FALSE(piece->IsActiveSelf());
    }
    EXPECT_EQ(LiveUnitsOf(kCup), 1);
    EXPECT_EQ(LiveUnitsOf(kHairStyle), 1) << "a stage with no set builds nothing";
}

// The fault this guards against: a reset that removed the pieces with whatever lay on them, and left a borrowed
// character hidden, so that both were saved lost or invisible.
TEST_F(TheatreTest, ResetRemovesThePiecesButShowsBorrowedCharactersAndSetsDownWhatLayOnAPiece) {
    Choose(0);
    Unit& cup = *theatre->listInfo[0][0]->GetComponent<Unit>();
    Unit& apple = Place(kApple, {1, 2.5f, 0});
    apple.Entity().SetParent(cup.Entity());
    Choose(1);
    ASSERT_FALSE(apple.Entity().IsActiveInHierarchy()) << "hidden with the piece that it lies on";

    theatre->Reset();
    for (const auto& slots : theatre->listInfo) {
        for (const Ref<Object>& piece : slots) EXPECT_FALSE(piece) << "every slot is emptied";
    }
    EXPECT_EQ(LiveUnitsOf(kCup), 0) << "the pieces that the sets made are gone";
    EXPECT_TRUE(actor->Entity().IsActiveInHierarchy()) << "the borrowed character is seen again";
    EXPECT_EQ(actor->Entity().Parent(), Ref<Object>(GameObjectRoot::RootScene()));
    EXPECT_TRUE(apple.Entity().IsActiveInHierarchy());
    EXPECT_EQ(apple.Entity().Parent(), Ref<Object>(GameObjectRoot::RootScene())) << "set down in the room";
    EXPECT_EQ(apple.Position(), Vec3(1, 2, 0)) << "where the cup stood";
    EXPECT_EQ(LiveUnitsOf(kApple), 1);
    EXPECT_EQ(LiveUnitsOf(kHairStyle), 0);

    // The next choice builds the set afresh, and borrows the grown-up again.
    Choose(0);
    EXPECT_EQ(LiveUnitsOf(kCup), 1);
    EXPECT_EQ(theatre->listInfo[0][1], Ref<Object>(actor->Entity()));
}

// The fault this guards against: a stage brought to the front of the whole room, over the front row and whoever
// stood before its columns, to keep its curtain over the set.
TEST_F(TheatreTest, TheStageComesInFrontOfItsSetAndStaysBehindWhatStandsInTheHallBeforeIt) {
    // The stage's foot is at y 1: its set stands on its boards at y 2, the grown-up and an apple in the hall at y 0.
    theatre->Entity().SetPosition({0, 1, 0});
    Unit& apple = Place(kApple, {-1, 0, 0});
    Unit& poster = Place(kCup, {-3, 4, 0});  // High on the wall behind it, after it in the room's order.
    const auto index = [](Object& object) { return object.SiblingIndex(); };
    Object& stage = theatre->Entity();

    theatre->OnChangeBrace(stage);
    EXPECT_GT(index(stage), index(poster.Entity())) << "in front of what stands behind it";
    EXPECT_GT(index(apple.Entity()), index(stage)) << "what stands before it stays in front of it";
    EXPECT_GT(index(apple.Entity()), index(actor->Entity())) << "in the order that they had";

    Unit& bouquet = Place(kApple, {1, -0.5f, 0});
    theatre->OnUpBrace(Object::Create("0", stage));
    const Ref<Object> cup = theatre->listInfo[0][0];
    ASSERT_TRUE(cup);
    EXPECT_GT(index(stage), index(*cup)) << "the curtain covers the piece that the set made";
    EXPECT_GT(index(stage), index(actor->Entity())) << "and the grown-up that it borrowed";
    for (Unit* inTheHall : {&apple, &bouquet}) EXPECT_GT(index(inTheHall->Entity()), index(stage));
    EXPECT_GT(index(bouquet.Entity()), index(apple.Entity()));
}

TEST(SceneItemTest, ReadsASetLineAndRefusesWhatIsNone) {
    const std::optional<SceneItem> item = SceneItem::Parse(
        R"({"assetID":19101,"instanceID":7,"parentInstanceID":0,"isDrag":true,"position":{"x":12.2,"y":-0.39,"z":0},)"
        R"("rotation":{"x":0,"y":0,"z":0.5,"w":0.8660254},"scale":{"x":-1,"y":1,"z":1}})");
    ASSERT_TRUE(item);
    EXPECT_EQ(item->assetID, 19101);
    EXPECT_TRUE(item->isDrag);
    EXPECT_EQ(item->position, Vec3(12.2f, -0.39f, 0));
    EXPECT_NEAR(item->rotation.z, 0.5f, 1e-6f) << "a turn of 60 degrees about z";
    EXPECT_NEAR(item->rotation.w, 0.8660254f, 1e-6f);
    EXPECT_EQ(item->scale, Vec3(-1, 1, 1));

    for (const char* none : {"", "   ", "null", "{\"assetID\":", "[1, 2]", R"({"assetID":"lamp"})"}) {
        EXPECT_FALSE(SceneItem::Parse(none)) << none;
    }
}

}  // namespace
}  // namespace rt
