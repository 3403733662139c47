/*
 * Checks that a version list is parsed from JSON with its files in the order of the text, and that
 * one bad value makes the whole parse throw.
 */
#include <gmock/gmock.h>

#include "framework/assets/VersionConfig.h"
#include "support/EngineTest.h"

namespace rt {
namespace {

TEST(VersionListTest, AListIsReadInItsOrderAndFindsItsFiles) {
    const VersionConfig list = VersionConfig::Parse(
        R"({"Version":3,"TotalSize":12,"FileInfoDict":{"b.vbundle":{"File":"b.vbundle","MD5":"x","Size":7},)"
        R"("a.vbundle":{"File":"a.vbundle","MD5":"y","Size":5}}})");
    EXPECT_EQ(list.Version, 3);
    EXPECT_EQ(list.TotalSize, 12);
    ASSERT_THAT(list.FileInfoDict, testing::SizeIs(2));
    // b comes before a because the text has it first; entries are not sorted by name. Find goes by
    // name and gives null for a file that is not listed.
    EXPECT_EQ(list.FileInfoDict[0].File, "b.vbundle");
    EXPECT_EQ(list.Find("a.vbundle")->Size, 5);
    EXPECT_EQ(list.Find("c.vbundle"), nullptr);
}

// The first is what the fuzz target found, made as small as it goes: a version that no int holds.
TEST(VersionListTest, ADamagedListIsRefusedWhole) {
    // The other rows are a size that fits no signed 64-bit integer (2^64 - 1), an entry whose File
    // differs from its key, a file named "..", arrays in place of objects, and no text at all.
    const char* const damaged[] = {
        R"({"Version":77777777777777777777777715,"FileInfoDict":{}})",
        R"({"Version":1e300,"FileInfoDict":{}})",
        R"({"TotalSize":18446744073709551615,"FileInfoDict":{}})",
        R"({"FileInfoDict":{"a":{"File":"a","MD5":"x","Size":1e30}}})",
        R"({"FileInfoDict":{"a":{"File":"b","MD5":"x","Size":1}}})",
        R"({"FileInfoDict":{"..":{"File":"..","MD5":"x","Size":1}}})",
        R"({"FileInfoDict":[]})",
        R"([1])",
        "",
    };
    for (const char* text : damaged) {
        EXPECT_THAT(FailureOf([&] { VersionConfig::Parse(text); }), testing::HasSubstr("version list refused")) << text;
    }
}

}  // namespace
}  // namespace rt
