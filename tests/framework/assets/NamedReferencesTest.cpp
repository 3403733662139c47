/*
 * Checks the lookup of objects and components by key in a NamedReferences table, and the
 * ReferenceComponent that looks things up through the table on its own object. The table holds a
 * repeated key and an entry without an object, the two cases in which the kinds of lookup differ.
 */
#include <gmock/gmock.h>

#include "framework/assets/NamedReferences.h"
#include "framework/assets/ReferenceComponent.h"
#include "support/EngineTest.h"

namespace rt {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using NamedReferencesTest = EngineTest;

TEST_F(NamedReferencesTest, TheFirstEntryOfAKeyCountsAndOnlyAMissingPartThrows) {
    Object& unit = Object::Create("unit");
    Object& lid = Object::Create("lid", unit);
    Object& spare = Object::Create("spare", unit);
    lid.AddComponent<NamedReferences>();
    NamedReferences& table = unit.AddComponent<NamedReferences>();
    // The second "lid" is hidden by the first, both in lookups and in the list of keys.
    table.data = {{"lid", lid}, {"handle", nullptr}, {"lid", spare}};

    EXPECT_THAT(table.GetAll(), ElementsAre("lid", "handle"));
    EXPECT_EQ(table.Get<Object>("lid"), &lid);
    EXPECT_EQ(table.Get<NamedReferences>("lid"), lid.GetComponent<NamedReferences>());
    EXPECT_FALSE(table.Get<ReferenceComponent>("lid")) << "the object has no such component";
    EXPECT_FALSE(table.Get<Object>("door"));
    EXPECT_TRUE(table.ContainsKey("handle"));
    // Asking for a component throws, naming the key, when there is no object to search, be the key
    // unknown or its entry null. An object that merely lacks the component gives null, as does
    // asking for an unknown object.
    EXPECT_THAT(FailureOf([&] { table.Get<NamedReferences>("door"); }), HasSubstr("door"));
    EXPECT_THAT(FailureOf([&] { table.Get<NamedReferences>("handle"); }), HasSubstr("handle"));

    ReferenceComponent& cache = unit.AddComponent<ReferenceComponent>();
    EXPECT_EQ(cache.GetObject("lid"), &lid);
    // The cache has already used this table, so the next lookup must notice that it is gone and
    // find the new one.
    DestroyNow(table);
    unit.AddComponent<NamedReferences>().data = {{"lid", spare}};
    EXPECT_EQ(cache.GetObject("lid"), &spare) << "a table that is gone is looked up again";
    // Through the cache an unknown key gives null, where the table itself throws.
    EXPECT_FALSE(cache.GetComponentOf<NamedReferences>("door"));
}

}  // namespace
}  // namespace rt
