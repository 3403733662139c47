#include <gmock/gmock.h>

#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>

#include "app/playtest/Player.h"
#include "behaviours/props/FireControlObject.h"
#include "behaviours/props/PrisonPhotos.h"
#include "engine/os/Window.h"
#include "engine/render/Renderer.h"
#include "framework/units/UnitManager.h"
#include "interaction/dress/ReplacementClothingComponent.h"
#include "interaction/surfaces/PlatformComponent.h"
#include "interaction/surfaces/UnitParts.h"
#include "interaction/surfaces/UnitPlatformComponent.h"
#include "play/ShippedRoomTest.h"

namespace rt {
namespace {

// The station as shipped.
constexpr std::int64_t kPhotoWall = 20002, kPracticeHouse = 20010, kAlarm = 20011, kHydrant = 20012;
constexpr std::int64_t kManhole = 20013, kCover = 20101, kRat = 20110;
constexpr std::int64_t kPrisonerClothes = 102261, kBoy = 100008;
constexpr std::int64_t kLockers = 20500;

/// The shipped station, played by touch. With ROUNDTOWN_SHOTS set, it saves pictures there.
class StationPlayTest : public ShippedRoomTest {
protected:
    StationPlayTest() : ShippedRoomTest("station") {}

    /// Which of the practice house, the alarm and the hydrant are burning, ringing or spraying.
    static std::vector<bool> Drill() {
        std::vector<bool> on;
        for (const std::int64_t id : {kPracticeHouse, kAlarm, kHydrant}) {
            const Ref<FireControlObject> prop = Live(id).GetComponent<FireControlObject>();
            const bool shown = prop->skeleton->Entity().IsActiveInHierarchy();
            EXPECT_EQ(shown, prop->source->IsPlaying()) << id << ": its look and its sound go together";
            on.push_back(shown);
        }
        return on;
    }
    static std::string Tap(std::int64_t id) { return "tap " + std::to_string(id) + "\nwait 0.3\n"; }
};

TEST_F(StationPlayTest, ATapOnAnyFirePropStartsOrEndsTheWholeDrillAndANewVisitFormsItAgain) {
    Open();
    using A = std::vector<bool>;
    EXPECT_EQ(Drill(), (A{false, false, false}));
    Play(Tap(kHydrant));
    EXPECT_EQ(Drill(), (A{true, true, true}));
    Shot("station-drill");
    Play(Tap(kPracticeHouse));
    EXPECT_EQ(Drill(), (A{false, false, false}));

    // Leaving takes the drill down with the room; the next visit begins with the fires out, and they answer.
    Play(Tap(kAlarm));
    Play("leave\nenter station\nwait 0.5\n");
    EXPECT_EQ(Drill(), (A{false, false, false}));
    Play(Tap(kAlarm));
    EXPECT_EQ(Drill(), (A{true, true, true}));
    Play(Tap(kHydrant));
    EXPECT_EQ(Drill(), (A{false, false, false}));
    EXPECT_EQ(CountLogged(log::Level::kException, ""), 0);
}

TEST_F(StationPlayTest, ABoyInThePrisonersOutfitOnTheMatIsPhotographedAndTheCoverShutsTheManhole) {
    Open();
    const Ref<SkeletonAnimation> flash = Live(kPhotoWall).GetComponent<PrisonPhotos>()->ske;
    Play("drag " + std::to_string(kBoy) + " to " + std::to_string(kPhotoWall) + "\nwait 1.5\n");
    ASSERT_EQ(HolderOf(kBoy), kPhotoWall) << "he stands on the mat";
    EXPECT_FALSE(flash->Current(0)) << "no photo in his own clothes";

    Play("drag " + std::to_string(kBoy) + " to 300 600\nwait 1\n");
    Play("drag " + std::to_string(kPrisonerClothes) + " to " + std::to_string(kBoy) + "\nwait 1.5\n");
    EXPECT_EQ(Live(kBoy).GetComponent<ReplacementClothingComponent>()->dressIndex, PrisonPhotos::kPrisonerOutfit);
    Play("drag " + std::to_string(kBoy) + " to " + std::to_string(kPhotoWall) + "\nwait 0.05\n");
    Shot("station-photo");
    const auto photo = flash->Current(0);
    ASSERT_TRUE(photo);
    EXPECT_EQ(photo->name, PrisonPhotos::kPhoto);

    // The rat looks out of the manhole until the cover is put on it.
    EXPECT_EQ(Live(kRat).Entity().WorldScale().x, 1);
    Play("drag " + std::to_string(kCover) + " to " + std::to_string(kManhole) + "\nwait 1\n");
    Shot("station-covered");
    EXPECT_EQ(Live(kRat).Entity().WorldScale().x, 0);
    EXPECT_NEAR(Live(kCover).Position().x, Live(kManhole).Position().x, 1e-3f);

    // All of it is still so after a visit to the map and after a restart.
    Play("leave\nenter station\nwait 1\n");
    EXPECT_EQ(HolderOf(kBoy), kPhotoWall);
    Restart();
    Play("wait 1\n");
    EXPECT_EQ(HolderOf(kBoy), kPhotoWall);
    EXPECT_EQ(Live(kBoy).GetComponent<ReplacementClothingComponent>()->dressIndex, PrisonPhotos::kPrisonerOutfit);
    EXPECT_NEAR(Live(kCover).Position().x, Live(kManhole).Position().x, 1e-3f);
    EXPECT_EQ(CountLogged(log::Level::kException, ""), 0);
}

TEST_F(StationPlayTest, ATapShutsTheLockersDoorsOverTheirShelvesTheNextOpensThemAndShutTheyStayShut) {
    Open();
    // Open, each door is swung back to a strip at its hinge, and the helmets and boots show.
    const auto shut = [] {
        bool covered = true;
        for (const char* door : {"mask/door 0", "mask/door 1", "mask/door 2"}) {
            covered = covered && Part(kLockers, door).LocalScale().x > 0.9f;
        }
        bool hidden = true;
        for (const Ref<PlatformComponent>& shelf : Live(kLockers).GetComponent<UnitPlatformComponent>()->GetAll()) {
            hidden = hidden && !shelf->Entity().IsActiveInHierarchy();
        }
        EXPECT_EQ(covered, hidden) << "the doors cover exactly what they hide";
        return covered;
    };
    EXPECT_FALSE(shut());
    Play("tap " + std::to_string(kLockers) + "\nwait 0.6\n");
    EXPECT_TRUE(shut());
    Shot("station-lockers-shut");

    Play("leave\nenter station\nwait 0.6\n");
    EXPECT_TRUE(shut()) << "a visit to the map keeps them shut";
    Play("tap " + std::to_string(kLockers) + "\nwait 0.6\n");
    EXPECT_FALSE(shut());
    EXPECT_EQ(CountLogged(log::Level::kException, ""), 0);
}

}  // namespace
}  // namespace rt
