#include <gmock/gmock.h>

#include "functions/helpers/DragPhysics.h"
#include "functions/interpreters/OwnCaseTest.h"

namespace rt {
namespace {

constexpr std::int64_t kBin = 1500, kPebble = 1501, kNoticeBoard = 1502, kStamp = 1503;

/// A bin that takes in what is let go in it, with its opening marked, a pebble without cases, and a board that
/// shows a stamp held over it.
class DragCasesTest : public OwnCaseTest {
protected:
    DragCasesTest() {
        Object& bin = Template(kBin);
        AddSurface(bin, "inside", {{-0.6f, 0}, {0.6f, 0.8f}});
        Object::Create("opening", bin).AddComponent<DragPhysics>().Entity().SetLocalPosition({0, 0.8f, 0});
        Template(kPebble);
        Template(kStamp);
        Presentation(Template(kNoticeBoard)).AllState = {CreateAsset<Sprite>("blank"), CreateAsset<Sprite>("stamped")};
        Start({Row(kBin, "4013", "0", "0"), Row(kNoticeBoard, "4094", "0", "0"), Row(kStamp, "5095", "0", "0")});
    }

    /// Picks up the unit at `from` and carries it to `to` over a few frames.
    void Carry(Vec2 from, Vec2 to) {
        Press(from);
        Slide(from + Vec2(0.3f, 0));
        for (int frame = 0; frame < 10; ++frame) Slide(to);
    }

    bool IsLive(const Unit& unit) const { return static_cast<bool>(manager->Get(unit.Entity().EngineId())); }
};

TEST_F(DragCasesTest, APebbleLetGoInTheBinIsTakenInAndOneLetGoBesideItStays) {
    PlaceWithCases(kBin, {0, 0, 0});
    for (const auto& [x, takenIn] : {std::pair{0.0f, true}, std::pair{4.0f, false}}) {
        SCOPED_TRACE(x);
        Unit& pebble = Place(kPebble, {2, 0, 0});
        Carry({2, 0.2f}, {x, 0.5f});
        Lift();
        RunSeconds(0.8f);
        EXPECT_EQ(!IsLive(pebble), takenIn);
    }
}

TEST_F(DragCasesTest, AStampCarriedOverTheBoardShowsOnItWhileTheFingerIsStillDown) {
    Object& board = PlaceWithCases(kNoticeBoard, {0, 0, 0}).Entity();
    PlaceWithCases(kStamp, {3, 0, 0});
    const Ref<SpriteRenderer> picture = Part(board, "sprite").GetComponent<SpriteRenderer>();
    const std::vector<Ref<Sprite>> states = board.GetComponent<FunctionSprite>()->AllState;
    Carry({3, 0.2f}, {2.5f, 0.2f});
    EXPECT_NE(picture->sprite, states[1]) << "not yet over the board";
    for (int frame = 0; frame < 10; ++frame) Slide({0, 0.2f});
    EXPECT_EQ(picture->sprite, states[1]);
    Lift();
}

}  // namespace
}  // namespace rt
