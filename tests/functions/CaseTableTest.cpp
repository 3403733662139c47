/*
 * Checks how configuration rows become case tables, how cases find their partners, and how case
 * lists go to text and back. BuildCaseTable splits a row's three lists at the commas and takes
 * each type code apart into kind and number; the table maps an asset id to its cases. The plain
 * tests call these static functions directly, while the fixture test lets a live manager build its
 * table on update and collects the failure afterwards.
 */
#include <gmock/gmock.h>

#include "FunctionTest.h"
#include "functions/cases/Case.h"
#include "functions/cases/FunctionDataSerialization.h"
#include "functions/cases/FunctionRule.h"

namespace rt {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

FixedConfig ConfigRow(std::int64_t id, std::string type, std::string casetype, std::string music) {
    FixedConfig row;
    row.Id = id;
    row.type = std::move(type);
    row.casetype = std::move(casetype);
    row.music = std::move(music);
    return row;
}

TEST(CaseTableTest, ATypeCodeIsAKindFollowedByACaseNumber) {
    const struct {
        // The first digit is the kind whatever the length of the code, so it is no division by
        // 1000: 20 gives kind 2 and number 0, and 1060 gives 1 and 60.
        int code, kind, number;
    } codes[] = {{5003, 5, 3}, {4002, 4, 2}, {1060, 1, 60}, {2001, 2, 1}, {20, 2, 0}, {7, 7, 0}, {0, 0, 0}};
    for (const auto& [code, kind, number] : codes) {
        EXPECT_THAT(FunctionDataSerialization::GetTypeAndContent(code), ElementsAre(kind, number)) << code;
    }
}

TEST(CaseTableTest, TheThreeListsOfARowLineUpByPosition) {
    FunctionManager::CaseTable table;
    // The number of codes sets the number of cases: the third parameter, "ignored", has no code
    // and is dropped without an error. The ampersand does not split here, so "ff0000&1" stays
    // whole.
    FunctionManager::BuildCaseTable({ConfigRow(1200, "2001,5003", "0,ff0000&1,ignored", " a&b,0")}, table);
    const std::vector<ColliderData>& cases = table.at(1200);
    ASSERT_EQ(cases.size(), 2u);
    EXPECT_EQ(cases[0].GameType, 1200);
    EXPECT_EQ(cases[0].ColliderType, CaseKind::kDrag);
    EXPECT_EQ(cases[0].OwnNode, 1);
    EXPECT_EQ(cases[0].CaseType, "0");
    EXPECT_EQ(cases[0].Music, " a&b") << "elements are not trimmed";
    EXPECT_EQ(cases[1].ColliderType, CaseKind::kActivePair);
    EXPECT_EQ(cases[1].OwnNode, 3);
    EXPECT_EQ(cases[1].CaseType, "ff0000&1");
    EXPECT_EQ(cases[1].Music, "0");
}

TEST(CaseTableTest, TheFirstRowOfAnAssetWins) {
    FunctionManager::CaseTable table;
    FunctionManager::BuildCaseTable({ConfigRow(1200, "1005", "0", "0"), ConfigRow(1200, "2007,2008", "0,0", "0,0")},
                                    table);
    ASSERT_EQ(table.at(1200).size(), 1u);
    EXPECT_EQ(table.at(1200)[0].OwnNode, 5);
}

TEST(CaseTableTest, ABrokenRowEndsTheTableThere) {
    const FixedConfig broken[] = {
        ConfigRow(1201, "2001,5003,1004", "0,0,0", "a,b"),  // music is short
        ConfigRow(1201, "2001,5003", "0", "0,0"),           // parameters are short
        ConfigRow(1201, "2001,five", "0,0", "0,0"),         // a code is no number
        ConfigRow(1201, "", "0", "0"),                      // no code at all
    };
    for (const FixedConfig& row : broken) {
        // A fresh table for each broken row. The good row before it gets in, while 1202 behind it
        // is not reached, so one entry is left.
        FunctionManager::CaseTable table;
        const std::string failure = FailureOf([&] {
            FunctionManager::BuildCaseTable(
                {ConfigRow(1200, " +1005 ", "0", "0"), row, ConfigRow(1202, "1005", "0", "0")}, table);
        });
        EXPECT_THAT(failure, HasSubstr("1201")) << row.type;
        EXPECT_EQ(table.size(), 1u) << row.type;
        EXPECT_EQ(table.at(1200).at(0).OwnNode, 5) << "a sign and white space are allowed";
    }
}

class CaseTableLoadTest : public FunctionTest {};

TEST_F(CaseTableLoadTest, TheManagerBuildsItsTableAtItsFirstUpdate) {
    // Code 4002 of the second row is fine, but x spoils the row as a whole, and 1202 after it is
    // not read: only 1200 remains.
    LoadCases({Row(1200, "5003,2001", "0,0", "0,0"), Row(1201, "4002,x", "0,0", "0,0"), Row(1202, "1005", "0", "0")});
    EXPECT_EQ(FunctionManager::Inst, functions);
    EXPECT_EQ(functions->Data.size(), 1u);
    EXPECT_EQ(functions->Data.at(1200).size(), 2u);
    // Taking the failures empties the list, so the later check sees only what the two further
    // frames add; another build would fail at the same row.
    const std::vector<std::string> failures = TakeUncaught();
    ASSERT_EQ(failures.size(), 1u) << "the failure goes to the log";
    EXPECT_THAT(failures[0], HasSubstr("\"x\""));
    RunFrames(2);
    EXPECT_TRUE(TakeUncaught().empty()) << "and the table is not built again";
}

TEST(PartnerTest, AnActivePairCaseLooksForItsPartner) {
    // Some pairs run both ways, as 2 and 3 do, others one way: 44 and 45 both look for 43, which
    // looks for itself. 13 gives 0, while 20 and 12 come back unchanged.
    const struct {
        int active, partner;
    } pairs[] = {{2, 3},     {3, 2},     {4, 5},   {98, 99}, {99, 98}, {125, 126}, {44, 43}, {45, 43}, {43, 43},
                 {118, 117}, {117, 117}, {97, 94}, {94, 94}, {13, 0},  {119, 0},   {20, 20}, {0, 0},   {12, 12}};
    for (const auto& [active, partner] : pairs) EXPECT_EQ(FunctionRule::GetColliderType(active), partner) << active;
}

TEST(PartnerTest, TheDropRoadAsksTheConstantSets) {
    for (const int placing : {9, 75, 74, 14, 15, 97, 112, 122, 126}) EXPECT_TRUE(FunctionRule::LayDownState(placing));
    for (const int other : {0, 3, 13, 80, 99}) EXPECT_FALSE(FunctionRule::LayDownState(other)) << other;
    EXPECT_TRUE(FunctionRule::IsHumanCase(Case::kHeldMusic));
    EXPECT_FALSE(FunctionRule::IsHumanCase(Case::kHeldMusicPartner));
    EXPECT_TRUE(FunctionRule::IsSpecialCase(2277));
    EXPECT_TRUE(FunctionRule::IsSpecialCase(1114));
    EXPECT_FALSE(FunctionRule::IsSpecialCase(2278));
}

TEST(SerializationTest, CaseListsGoToLinesOfJsonAndBack) {
    const std::vector<ColliderData> cases = {
        {.GameType = 1200, .ColliderType = 5, .OwnNode = 3, .CaseType = "ff0000&1", .Music = "a&b"},
        {.GameType = 1201, .ColliderType = 4, .OwnNode = 2},
        {.GameType = 1200, .ColliderType = 2, .OwnNode = 1, .CaseType = "x"},
    };
    // Cases come back in another order than they went in: 1200, 1201, 1200 turns into 1200, 1200,
    // 1201, because the groups are written out one after the other.
    const FunctionDataSerialization::CaseGroups groups = FunctionDataSerialization::ChangeToDic(cases);
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0].first, 1200) << "in order of first appearance";
    EXPECT_EQ(groups[0].second.size(), 2u);
    EXPECT_EQ(groups[0].second[1].CaseType, "x");

    const std::string text = FunctionDataSerialization::DicToString(groups);
    EXPECT_EQ(std::ranges::count(text, '\n'), 3);
    const std::vector<ColliderData> back = FunctionDataSerialization::GetList<ColliderData>(text);
    ASSERT_EQ(back.size(), 3u);
    EXPECT_EQ(back[0].OwnNode, 3);
    EXPECT_EQ(back[1].CaseType, "x") << "grouped by asset";
    EXPECT_EQ(back[2].GameType, 1201);
    EXPECT_EQ(back[0].Music, "a&b");
}

}  // namespace
}  // namespace rt
