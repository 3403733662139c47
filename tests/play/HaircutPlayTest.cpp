#include <gmock/gmock.h>

#include <string>

#include "behaviours/props/HaircutFunction.h"
#include "interaction/characters/HairComponent.h"
#include "play/ShippedRoomTest.h"

namespace rt {
namespace {

// The salon's hair machines as shipped, each over its chair, and two of its visitors.
constexpr std::int64_t kFirstChair = 14400, kSecondChair = 14401;
constexpr std::int64_t kLibrarian = 100074, kHairdresser = 100065;

/// The shipped salon's hair machines, played by touch. With ROUNDTOWN_SHOTS set, it saves pictures there.
class HaircutPlayTest : public ShippedRoomTest {
protected:
    HaircutPlayTest() : ShippedRoomTest("salon", "wait 1\n") {}

    static HaircutFunction& Machine(std::int64_t id) { return *Live(id).GetComponent<HaircutFunction>(); }
    static std::int64_t HairOf(std::int64_t character) { return Live(character).GetComponent<HairComponent>()->hairID; }
    void Press(std::int64_t machine, std::string_view part) {
        Play("down " + At(Middle(Part(machine, part))) + "\nup\nwait 0.3\n");
    }
    void Seat(std::int64_t character, std::int64_t chair) {
        Play("drag " + std::to_string(character) + " to " + std::to_string(chair) + "\nwait 1\n");
        ASSERT_EQ(HolderOf(character), chair) << character << " sits in the machine's chair";
    }
    void Lower(std::int64_t machine) {
        Press(machine, "hood holder/sprite/boxMid");
        Play("wait 0.2\n");
    }
};

TEST_F(HaircutPlayTest, AStyleChosenWithTheArrowsIsGivenUnderTheHoodAndKeptAfterReturningAndARestart) {
    Open();
    HaircutFunction& first = Machine(HaircutFunction::kFirstMachine);
    ASSERT_GE(first.arrLength, 3);
    const std::int64_t chosen = first.arrHairId[2].order;
    Seat(kLibrarian, kFirstChair);
    Shot("salon-haircut-before");
    Press(HaircutFunction::kFirstMachine, "boxRight");
    Press(HaircutFunction::kFirstMachine, "boxRight");
    EXPECT_EQ(first.CurrentIdx(), 2);
    Press(HaircutFunction::kFirstMachine, "boxLeft");
    Press(HaircutFunction::kFirstMachine, "boxRight");
    EXPECT_EQ(HairOf(kLibrarian), 0) << "the arrows only change the screen";
    Lower(HaircutFunction::kFirstMachine);
    Shot("salon-haircut-during");
    EXPECT_EQ(HairOf(kLibrarian), chosen);
    Play("wait 2\n");
    Shot("salon-haircut-after");

    // The second machine starts at its second style.
    HaircutFunction& second = Machine(HaircutFunction::kSecondMachine);
    ASSERT_GE(second.arrLength, 2);
    const std::int64_t secondStyle = second.arrHairId[1].order;
    Seat(kHairdresser, kSecondChair);
    Lower(HaircutFunction::kSecondMachine);
    EXPECT_EQ(HairOf(kHairdresser), secondStyle);

    // Back in the room, the machine works again on the same sitter, and the new style is the one kept.
    Play("leave\nenter salon\nwait 1\n");
    EXPECT_EQ(HairOf(kLibrarian), chosen);
    ASSERT_EQ(HolderOf(kLibrarian), kFirstChair);
    HaircutFunction& again = Machine(HaircutFunction::kFirstMachine);
    Press(HaircutFunction::kFirstMachine, "boxLeft");
    const std::int64_t rechosen = again.arrHairId[again.CurrentIdx()].order;
    EXPECT_NE(rechosen, chosen);
    Lower(HaircutFunction::kFirstMachine);
    EXPECT_EQ(HairOf(kLibrarian), rechosen);
    Play("wait 2\n");

    Restart();
    EXPECT_EQ(HairOf(kLibrarian), rechosen) << "her hair is saved with her";
    EXPECT_EQ(HairOf(kHairdresser), secondStyle);
    Shot("salon-haircut-restart");
}

}  // namespace
}  // namespace rt
