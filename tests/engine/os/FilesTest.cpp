/*
 * Checks reading, replacing and preferences on a temporary folder, and again on a FailingDisk,
 * which lets a given number of changes through before it fails. The tests then compare what is
 * left on disk, or still held in memory, with what a caller may rely on.
 */
#include <gmock/gmock.h>

#include "engine/os/Files.h"
#include "engine/os/Md5.h"
#include "engine/os/Prefs.h"
#include "support/EngineTest.h"
#include "support/FailingDisk.h"

namespace rt {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using FilesTest = EngineTest;

TEST_F(FilesTest, ReadsBackBytesLinesAndDigest) {
    const std::string path = tempDir + "/file";
    EXPECT_THAT(FailureOf([&] { files::Read(path); }), HasSubstr(path));
    files::Replace(path, "one\r\n\nthree\n");
    // Either line ending is stripped, the empty line is kept, and the final newline adds no fourth
    // line.
    EXPECT_THAT(files::ReadLines(path), ElementsAre("one", "", "three"));
    files::Replace(path, "abc");
    EXPECT_EQ(Md5OfFile(path), "900150983cd24fb0d6963f7d28e17f72");
}

TEST_F(FilesTest, AFailedReplaceKeepsTheOldBytes) {
    const std::string path = tempDir + "/file";
    files::Replace(path, "old");
    for (int changes : {0, 1}) {
        files::SetFileSystem(std::make_shared<FailingDisk>(changes));
        EXPECT_ANY_THROW(files::Replace(path, "new bytes"));
        EXPECT_EQ(files::Read(path), "old");
    }
}

TEST_F(FilesTest, FilesReplacedTogetherAreAllOldOrAllNewWhereverThePowerGoes) {
    const std::string folder = tempDir + "/saves";
    const auto save = [&](const std::string& text) {
        files::ReplaceTogether(folder, {{"a", text}, {"b", text}, {"c", text}});
    };
    bool saved = false;
    // Cuts the save off after 0 changes, then 1, then 2, until one gets through, so the test need
    // not know how many steps a save takes.
    for (int changes = 0; !saved; ++changes) {
        save("old");
        files::SetFileSystem(std::make_shared<FailingDisk>(changes));
        saved = FailureOf([&] { save("new"); }).empty();
        RestartEngine();
        // This has to settle what an interrupted save left behind before the files are read.
        files::FinishReplacing(folder);

        const std::string all = files::Read(folder + "/a") + files::Read(folder + "/b") + files::Read(folder + "/c");
        // A save that reported success must show the new text. One that failed may show either,
        // but no mixture.
        EXPECT_TRUE(all == "newnewnew" || (!saved && all == "oldoldold")) << all << " after " << changes;
        EXPECT_THAT(files::List(folder), ElementsAre("a", "b", "c"));
    }
}

TEST_F(FilesTest, PreferencesOutlastTheRunAndSurviveABadDisk) {
    prefs::SetInt("index", 2);
    prefs::SetString("room", "餐厅");
    RestartEngine();
    EXPECT_EQ(prefs::GetInt("index"), 2);
    EXPECT_EQ(prefs::GetString("room"), "餐厅");
    EXPECT_EQ(prefs::GetInt("room", 7), 7);

    files::Replace(files::PersistentDataFolder() + "/preferences.json", "[1]");
    RestartEngine();
    files::SetFileSystem(std::make_shared<FailingDisk>(0));
    EXPECT_FALSE(prefs::Has("index"));
    prefs::SetInt("index", 1);
    // The value set is readable although the disk takes no change.
    EXPECT_EQ(prefs::GetInt("index"), 1);
    EXPECT_EQ(CountLogged(log::Level::kError, "preferences"), 2);
}

}  // namespace
}  // namespace rt
