#include <gmock/gmock.h>

#include <cstdint>
#include <string>
#include <vector>

#include "play/ShippedRoomTest.h"

namespace rt {
namespace {

/// A table in a shipped room, what must not go onto it, and a small thing that does.
struct Table {
    std::string room;
    std::int64_t table;
    std::vector<std::int64_t> refused;
    std::int64_t taken;
};

void PrintTo(const Table& table, std::ostream* out) { *out << table.room << " " << table.table; }

class TableRefusalPlayTest : public ShippedRoomTest, public testing::WithParamInterface<Table> {
protected:
    TableRefusalPlayTest() : ShippedRoomTest(GetParam().room) {}

    void DragOnto(std::int64_t id, std::int64_t target) {
        Play("drag " + std::to_string(id) + " to " + std::to_string(target) + "\nwait 1\n");
    }
};

TEST_P(TableRefusalPlayTest, APetAMonsterAPersonAndAChairStayOffTheTableAndASmallThingGoesOn) {
    const Table& table = GetParam();
    Open();
    DragOnto(table.taken, table.table);
    EXPECT_EQ(HolderOf(table.taken), table.table);
    for (const std::int64_t id : table.refused) {
        DragOnto(id, table.table);
        EXPECT_NE(HolderOf(id), table.table) << id << " was let go on the table";
    }
}

// The home's dining table: the puppy, the monster, the granny and a kitchen chair; a football goes on.
// The shop's bakery counter: the monster, the grandmother who shops and the shopping cart; the fish food goes on.
INSTANTIATE_TEST_SUITE_P(Rooms, TableRefusalPlayTest,
                         testing::Values(Table{"home", 11036, {11291, 105000, 100035, 11035}, 11116},
                                         Table{"shop", 13008, {105002, 100069, 13011}, 13303}),
                         [](const testing::TestParamInfo<Table>& info) { return info.param.room; });

}  // namespace
}  // namespace rt
