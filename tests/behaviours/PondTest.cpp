#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "behaviours/props/BoPond.h"
#include "engine/scene/Loading.h"
#include "framework/rooms/UnLoadScene.h"
#include "interaction/drag/DragTest.h"

namespace rt {
namespace {

using fixture::kBowl;
using fixture::kCup;
using fixture::kShelf;
using fixture::kTray;

/// The shelf is a pond whose water is its board: the board's collider tops out at y 1.4 above the shelf's foot, and
/// what is laid there stands on the line at 1. A cup (0.4 tall) reaches the water line; a tray (0.2) lies under it.
class PondTest : public DragTest {
protected:
    static constexpr float kWaterLine = 1.4f;

    PondTest() {
        Object& pondTemplate = TemplateOf(kShelf);
        BoPond& pondPart = pondTemplate.AddComponent<BoPond>();
        pondPart.platformComponents = {*pondTemplate.Find("Platform/board")->GetComponent<PlatformComponent>()};
        pondPart.skeWater = Skeleton(pondTemplate, "splash", {"luoshuida", "luoshuixiao", "chushui"});
        pondPart.skeBubble = Skeleton(pondTemplate, "bubble", {"animation"});
        pondPart.skeRipple = Skeleton(pondTemplate, "ripple", {"animation"});
        Object& floatPoint = Object::Create("float", TemplateOf(kBowl));
        floatPoint.SetLocalPosition({0, 0.1f, 0});
        TemplateOf(kBowl).AddComponent<BoPondFloat>().transPos = floatPoint;
        pondUnit = Place(kShelf, {0, kFloorTop, 0});
        pond = pondUnit->GetComponent<BoPond>();
        water = SurfaceOf(*pondUnit).Entity();
    }

    static Ref<SkeletonAnimation> Skeleton(Object& parent, const std::string& name,
                                           const std::vector<std::string>& animations) {
        Json stored = {{"animations", Json::array()}};
        for (const std::string& animation : animations)
            stored["animations"].push_back({{"name", animation}, {"seconds", 0.5f}});
        Object& node = Object::Create(name, parent);
        node.SetActive(false);
        SkeletonAnimation& skeleton = node.AddComponent<SkeletonAnimation>();
        SkeletonData& data = CreateAsset<SkeletonData>();
        LoadFields(data, stored);
        skeleton.skeleton = data;
        return skeleton;
    }

    /// The clones that the water shows, by the animation each plays.
    std::vector<std::string> Shown() const {
        std::vector<std::string> names;
        for (const Ref<Object>& child : water->Children()) {
            const Ref<SkeletonAnimation> clone = child->GetComponent<SkeletonAnimation>();
            if (!clone || !child->IsActiveSelf()) continue;
            const auto entry = clone->Current(0);
            names.push_back(entry ? entry->name : "");
        }
        return names;
    }

    Ref<Unit> pondUnit;
    Ref<BoPond> pond;
    Ref<Object> water;
};

TEST_F(PondTest, ATallThingRipplesAndAShortOneBubblesAndEachBobs) {
    Unit& cup = PlaceOn(kCup, *pondUnit);
    const int cupKey = cup.Entity().EngineId();
    EXPECT_NEAR(pond->unitWaterY.at(cupKey), kFloorTop + kWaterLine, 1e-4f);
    ASSERT_TRUE(pond->unitRipple.contains(cupKey));
    EXPECT_NEAR(pond->unitRipple.at(cupKey)->Entity().LocalScale().x, 0.6f / 3.2f, 1e-4f);
    EXPECT_THAT(Shown(), testing::UnorderedElementsAre("animation", "luoshuixiao"));

    Unit& tray = PlaceOn(kTray, *pondUnit);
    EXPECT_TRUE(pond->unitBubbles.contains(tray.Entity().EngineId()));
    EXPECT_FALSE(pond->unitRipple.contains(tray.Entity().EngineId()));

    // Laid again while it bobs: nothing more.
    SurfaceOf(*pondUnit).Add(cup);
    EXPECT_EQ(pond->unitSeqs.size(), 2u);
    EXPECT_EQ(Shown().size(), 4u);

    const float restY = cup.Position().y;
    RunSeconds(1);
    EXPECT_NEAR(cup.Position().y, restY + 0.1f, 0.01f);
    RunSeconds(1);
    EXPECT_NEAR(cup.Position().y, restY, 0.01f);
    EXPECT_THAT(Shown(), testing::UnorderedElementsAre("animation", "animation"));  // the splashes are gone

    SurfaceOf(*pondUnit).Remove(cup);
    EXPECT_FALSE(pond->unitSeqs.contains(cupKey) || pond->unitRipple.contains(cupKey) ||
                 pond->unitWaterY.contains(cupKey));
    RunFrames();
    EXPECT_THAT(Shown(), testing::UnorderedElementsAre("animation", "chushui"));
}

TEST_F(PondTest, AFloatingThingComesToRestWithItsFloatPointOnTheWaterLine) {
    Unit& bowl = PlaceOn(kBowl, *pondUnit);  // 0.3 tall: it would lie under the water
    EXPECT_TRUE(pond->unitRipple.contains(bowl.Entity().EngineId()));
    RunSeconds(0.5f);
    EXPECT_NEAR(bowl.Position().y + 0.1f, kFloorTop + kWaterLine, 0.02f);
}

TEST_F(PondTest, LeavingTheRoomMidBobKeepsWhatBobsAtRestSoThatItDoesNotClimbAtEveryVisit) {
    Unit& cup = PlaceOn(kCup, *pondUnit);
    const float cupRest = cup.Position().y;
    Unit& bowl = PlaceOn(kBowl, *pondUnit);
    const float bowlRest = kFloorTop + kWaterLine - 0.1f;  // its float point on the water line
    RunSeconds(0.3f);  // the bowl still on its way up to the water line, both bobbing upward
    UnLoadScene::Inst().CallBack();
    EXPECT_NEAR(cup.Position().y, cupRest, 1e-4f);
    EXPECT_NEAR(bowl.Position().y, bowlRest, 1e-3f);
}

}  // namespace
}  // namespace rt
