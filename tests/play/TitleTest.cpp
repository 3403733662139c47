/*
 * Plays the title screen through simulated taps and clocked frames, then reads the result from
 * named objects, the log and the shared LoadiongUI::TT. The two intro tests call Boot themselves
 * because they need the video still running; the others start from BootToTitle. Turning is
 * measured by adding up frame-by-frame changes, and the reset tests first put a room on disk so
 * that there is something to delete.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <stdexcept>

#include "engine/anim/Tween.h"
#include "engine/audio/AudioSource.h"
#include "engine/os/FileSystem.h"
#include "engine/os/Files.h"
#include "engine/os/Prefs.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "framework/core/SaveFolder.h"
#include "framework/ui/BackLoginComponent.h"
#include "framework/ui/LoadiongUI.h"
#include "framework/units/GameObjectRoot.h"
#include "play/PlayTest.h"

namespace rt {
namespace {

constexpr Vec2 kOnTheWheel{400, 200};

class TitleTest : public PlayTest {
protected:
    /// How far the wheel turns clockwise in that time.
    float DegreesTurnedIn(float seconds) {
        const Object& wheel = Named("BackGin");
        float turned = 0;
        for (int frame = 0; frame < std::lround(seconds / clock->frameSeconds); ++frame) {
            const float before = wheel.LocalEulerAngles().z;
            RunFrames();
            // Turning clockwise lowers z, so before minus after is positive. The remainder undoes
            // the wrap at 360: from 5 to 355 gives -350, which becomes 10. This holds only while
            // the wheel turns less than 180 degrees a frame.
            turned += std::remainder(before - wheel.LocalEulerAngles().z, 360.0f);
        }
        return turned;
    }

    static void SaveARoom() {
        files::MakeFolder(SaveFolder());
        files::Replace(SaveFolder() + "/Home", "a room");
    }
};

TEST_F(TitleTest, TheIntroPlaysToItsEndAndThenShowsTheTitle) {
    Boot();
    // The intro must end between the second and the third second.
    RunSeconds(2);
    EXPECT_TRUE(IsShown("Video"));
    EXPECT_FALSE(IsShown("Play"));
    RunSeconds(1);
    EXPECT_FALSE(IsShown("Video"));
    EXPECT_TRUE(IsShown("Play"));
    EXPECT_FALSE(IsShown("QuitRoom"));
}

TEST_F(TitleTest, ATapSkipsTheIntroAfterItsFirstMomentAndPressesNothingBehindIt) {
    Boot();
    // The video lies over Play and takes this touch, which comes too early to skip it.
    Tap("Play");
    EXPECT_TRUE(IsShown("Video"));
    RunSeconds(0.6f);
    Tap("Play");
    EXPECT_FALSE(IsShown("Video"));
    RunSeconds(0.5f);
    EXPECT_EQ(CountLogged(log::Level::kDebug, "~~~"), 0);
}

TEST_F(TitleTest, TheWheelKeepsTurningAndATapAddsOneSpinAtATime) {
    BootToTitle();
    // The steady pace is 20 degrees a second, on which the later sums rest.
    EXPECT_NEAR(DegreesTurnedIn(12), 240, 1);

    TapAt(kOnTheWheel);
    const float first = DegreesTurnedIn(1);
    // This tap lands in mid-spin and must add nothing: one spin of 360 plus 4 seconds at 20 is
    // 440, while a second spin would make it about 800.
    TapAt(kOnTheWheel);
    // The frames of the two taps go uncounted.
    EXPECT_NEAR(first + DegreesTurnedIn(3), 360 + 80, 20);

    TapAt(kOnTheWheel);
    EXPECT_NEAR(DegreesTurnedIn(1), 200, 1);

    // As after a visit to a room in mid-spin.
    tween::KillAll();
    // The spin was cut off before its end, yet the wheel must accept a new tap afterwards.
    LoadiongUI::TT->SetLoginTrue();
    TapAt(kOnTheWheel);
    EXPECT_NEAR(DegreesTurnedIn(1), 200, 1);
}

TEST_F(TitleTest, TheMapsReturnButtonLeadsBackToTheTurningTitle) {
    BootToTitle();
    Tap("Play");
    RunUntil([] { return LoadiongUI::TT->IsFitst && !IsShown("LoadGame"); });
    Object& map = GameObjectRoot::RootMainScene();
    map.SetActive(true);
    Object& unit = Object::Create("back", map);
    Object& button = Object::Create("btn", unit);
    BackLoginComponent& back = unit.AddComponent<BackLoginComponent>();
    std::vector<bool> mapShownByHook;
    // Noting the map's state at the moment of the call shows that the hook ran before the map was
    // hidden.
    back.onBtn = {back, [&] { mapShownByHook.push_back(map.IsActiveSelf()); }};

    // Nothing here assigns btn; the component has to find its child itself.
    EXPECT_EQ(back.btn, &button);
    back.OnBtn();
    EXPECT_THAT(mapShownByHook, testing::ElementsAre(true)) << "the hook runs once, first";
    EXPECT_FALSE(map.IsActiveSelf());
    EXPECT_TRUE(IsShown("UIGame"));
    EXPECT_NEAR(DegreesTurnedIn(1), 20, 1);
}

TEST_F(TitleTest, OneDialogIsOpenAtATimeAndItCoversPlay) {
    BootToTitle();
    Tap("OpenRest");
    EXPECT_TRUE(IsShown("Rest"));
    Tap("OpenSetting");
    EXPECT_TRUE(IsShown("Setting"));
    EXPECT_FALSE(IsShown("Rest"));

    Tap("Play");
    // Gives a press that slipped past the dialog time to set IsFitst.
    RunSeconds(0.5f);
    EXPECT_FALSE(LoadiongUI::TT->IsFitst);

    Tap("SettingClose");
    EXPECT_FALSE(IsShown("Setting"));
}

TEST_F(TitleTest, TheMusicLoopsUntilItIsSwitchedOff) {
    BootToTitle();
    const Ref<AudioSource> music = LoadiongUI::TT->audio;
    RunSeconds(45);
    EXPECT_TRUE(music->IsPlaying());

    Tap("OpenSetting");
    for (const bool on : {false, true}) {
        Tap("IsMusic");
        EXPECT_EQ(music->IsPlaying(), on);
        EXPECT_EQ(LoadiongUI::TT->IsPlaying, on);
        EXPECT_EQ(Named("IsMusic").GetComponent<Image>()->sprite->Name(), on ? "music-on" : "music-off");
    }
}

TEST_F(TitleTest, OnlyAConfirmedResetDeletesTheSavedRooms) {
    BootToTitle();
    SaveARoom();
    prefs::SetInt("kept", 1);
    Tap("OpenRest");
    Tap("RestClose");
    EXPECT_FALSE(IsShown("Rest"));
    EXPECT_TRUE(files::Exists(SaveFolder() + "/Home"));

    // The second time there is nothing to delete.
    for (int time = 0; time < 2; ++time) {
        Tap("OpenRest");
        Tap("Yes");
        EXPECT_FALSE(IsShown("Rest"));
        EXPECT_FALSE(files::FolderExists(SaveFolder()));
    }
    EXPECT_EQ(CountLogged(log::Level::kError, ""), 0);
    RestartEngine();
    EXPECT_TRUE(prefs::Has("kept"));
}

TEST_F(TitleTest, AFailedResetIsLogged) {
    struct ReadOnlyDisk : FileSystem {
        void Delete(const std::string& path) override { throw std::runtime_error("read-only: " + path); }
    };
    BootToTitle();
    SaveARoom();
    // Swapped in only after the room is saved, so the reset has a file to fail on.
    files::SetFileSystem(std::make_shared<ReadOnlyDisk>());
    Tap("OpenRest");
    Tap("Yes");
    // The message names the file, not the folder, and the failure must not keep the dialog open.
    EXPECT_EQ(CountLogged(log::Level::kError, "read-only: " + SaveFolder() + "/Home"), 1);
    EXPECT_FALSE(IsShown("Rest"));
}

}  // namespace
}  // namespace rt
