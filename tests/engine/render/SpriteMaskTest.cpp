#include "Shapes.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteMask.h"

namespace rt {
namespace {

constexpr Color kClear{0, 0, 0, 0};

/// A mask two units square whose right half is clear, so that only its left half masks.
class SpriteMaskTest : public RenderTest {
protected:
    SpriteMaskTest() {
        AddCamera();
        mask.AddComponent<SpriteMask>().sprite = Sprite::Create(Stripes({kWhite, kWhite, kClear, kClear}), {200, 200});
    }

    /// A bar from x = -2 to 2, across the mask and beyond it.
    SpriteRenderer& AddBar(Color color, float y, MaskInteraction masking, Ref<Object> parent = nullptr) {
        SpriteRenderer& bar = AddSquare(color, {0, y, 0}, parent, {400, 40});
        bar.maskInteraction = masking;
        return bar;
    }

    Object& mask = Object::Create("mask");
};

TEST_F(SpriteMaskTest, ShowsSpritesOnlyInsideOrOnlyOutsideItsOpaquePart) {
    AddBar(kRed, 0.5f, MaskInteraction::kInside);
    AddBar(kGreen, 0, MaskInteraction::kNone);
    AddBar(kBlue, -0.5f, MaskInteraction::kOutside);
    Shoot();
    // Across the bars: in the masking half, in the clear half, and beyond the mask.
    const float across[] = {-0.5f, 0.5f, 1.5f};
    const std::pair<float, std::array<Color, 3>> expected[] = {
        {0.5f, {kRed, kBlack, kBlack}},
        {0, {kGreen, kGreen, kGreen}},
        {-0.5f, {kBlack, kBlue, kBlue}},
    };
    for (const auto& [y, colors] : expected) {
        for (int i = 0; i < 3; ++i) EXPECT_TRUE(Near(ColorAtWorld({across[i], y}), colors[i])) << across[i] << "," << y;
    }
}

TEST_F(SpriteMaskTest, MasksWhatIsInsideOtherSortingGroupsAndStopsWhenSwitchedOff) {
    Object& group = Object::Create("group");
    group.AddComponent<SortingGroup>();
    AddBar(kRed, 0, MaskInteraction::kInside, group);
    Shoot();
    EXPECT_TRUE(Near(ColorAtWorld({-0.5f, 0}), kRed));
    EXPECT_TRUE(Near(ColorAtWorld({0.5f, 0}), kBlack));

    mask.SetActive(false);
    Shoot();
    EXPECT_TRUE(Near(ColorAtWorld({-0.5f, 0}), kBlack)) << "nothing is inside a mask that is not there";
}

TEST_F(SpriteMaskTest, FollowsItsObjectAndScale) {
    AddBar(kRed, 0, MaskInteraction::kInside);
    mask.SetLocalPosition({1, 0, 0});
    mask.SetLocalScale({-1, 1, 1});  // Now the masking half is on the right, from 1 to 2.
    Shoot();
    EXPECT_TRUE(Near(ColorAtWorld({1.5f, 0}), kRed));
    EXPECT_TRUE(Near(ColorAtWorld({0.5f, 0}), kBlack));
    EXPECT_TRUE(Near(ColorAtWorld({-0.5f, 0}), kBlack));
}

}  // namespace
}  // namespace rt
