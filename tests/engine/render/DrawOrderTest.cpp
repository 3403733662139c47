/*
 * Renders small scenes of overlapping squares and reads back which colour is on top. A table
 * covers two squares on one spot; the other tests sample points where wider shapes overlap. Each
 * reading depends on a shot taken after the last change, because the colour is read from the
 * picture and not from the scene.
 */
#include "Shapes.h"
#include "engine/render/SortingGroup.h"

namespace rt {
namespace {

class DrawOrderTest : public RenderTest {
protected:
    DrawOrderTest() { AddCamera(); }

    Color Shown(Vec2 worldPoint) {
        Shoot();
        return ColorAtWorld(worldPoint);
    }
};

/// Where one of two squares on the same spot stands.
struct Placing {
    int sortingOrder = 0;
    // Smaller is nearer: -1 is drawn in front of 0 when the sorting orders are equal.
    float z = 0;
    bool grouped = false;  ///< Inside a sorting group that both grouped squares share.
};

struct OrderCase {
    const char* rule;
    Placing red, blue;  ///< Red comes first in the hierarchy.
    Color front;
};

TEST_F(DrawOrderTest, OfTwoSquaresTheRulesPickTheOneInFront) {
    const OrderCase cases[] = {
        {"the later in the hierarchy", {}, {}, kBlue},
        {"the higher sorting order", {.sortingOrder = 1}, {}, kRed},
        {"the nearer", {.z = -1}, {}, kRed},
        {"sorting order before z", {.sortingOrder = 1, .z = 5}, {.z = -5}, kRed},
        {"in a group, not the nearer", {.z = -1, .grouped = true}, {.grouped = true}, kBlue},
        {"in a group, the higher sorting order", {.sortingOrder = 1, .grouped = true}, {.grouped = true}, kRed},
    };
    for (const OrderCase& order : cases) {
        Object& scene = Object::Create("scene");
        Object& group = Object::Create("group", scene);
        group.AddComponent<SortingGroup>();
        // Red is created first, so with equal settings blue, the later sibling, must win.
        for (const auto& [color, placing] : {std::pair{kRed, order.red}, std::pair{kBlue, order.blue}}) {
            SpriteRenderer& square = AddSquare(color, {0, 0, placing.z}, placing.grouped ? group : scene);
            square.sortingOrder = placing.sortingOrder;
        }
        EXPECT_TRUE(Near(Shown({0, 0}), order.front)) << order.rule;
        // Takes both squares and the group along; left alive, they would still cover the spot in
        // the next case.
        DestroyNow(scene);
    }
}

// Red spans x from -1.5 to 1.5, green 0.9 to 1.9 and blue 1.5 to 2.5. So 1.2 tests child against
// parent, and 1.7 tests child against the parent's later sibling.
TEST_F(DrawOrderTest, AChildIsDrawnOverItsParentAndBeforeItsParentsLaterSibling) {
    SpriteRenderer& parent = AddSquare(kRed, {0, 0, 0}, nullptr, {300, 100});
    AddSquare(kGreen, {1.4f, 0, 0}, parent.Entity());
    AddSquare(kBlue, {2, 0, 0});
    Shoot();
    EXPECT_TRUE(Near(ColorAtWorld({0, 0}), kRed));
    EXPECT_TRUE(Near(ColorAtWorld({1.2f, 0}), kGreen));
    EXPECT_TRUE(Near(ColorAtWorld({1.7f, 0}), kBlue));
}

TEST_F(DrawOrderTest, ASortingGroupDrawsAsOneBlockPlacedByItsOwnOrderAndZ) {
    // Red at the back of the group and green at its front; blue lies across both, outside the group.
    Object& group = Object::Create("group");
    auto& sorting = group.AddComponent<SortingGroup>();
    AddSquare(kRed, {-1, 0, 0}, group).sortingOrder = -10;
    AddSquare(kGreen, {1, 0, 0}, group).sortingOrder = 10;
    SpriteRenderer& across = AddSquare(kBlue, {0, 0, 0}, nullptr, {400, 50});
    const auto shown = [&] {
        Shoot();
        return std::pair{ColorAtWorld({-1, 0}), ColorAtWorld({1, 0})};
    };

    auto [left, right] = shown();
    EXPECT_TRUE(Near(left, kBlue) && Near(right, kBlue)) << "after the group in the hierarchy";
    // Blue at -1 is now below the group's 0, yet it also goes behind red, whose own order is -10:
    // members' orders count only inside the group.
    across.sortingOrder = -1;
    std::tie(left, right) = shown();
    EXPECT_TRUE(Near(left, kRed) && Near(right, kGreen)) << "below the group's order";
    sorting.sortingOrder = -2;
    std::tie(left, right) = shown();
    EXPECT_TRUE(Near(left, kBlue) && Near(right, kBlue)) << "above the group's order";
    group.SetLocalPosition({0, 0, -1});
    // The orders tie at -1, so the group's z of -1 decides against blue's 0.
    sorting.sortingOrder = -1;
    std::tie(left, right) = shown();
    EXPECT_TRUE(Near(left, kRed) && Near(right, kGreen)) << "farther than the group";
    // Without the group each square competes alone: red -10, blue 0, green 10.
    sorting.SetEnabled(false);
    across.sortingOrder = 0;
    std::tie(left, right) = shown();
    EXPECT_TRUE(Near(left, kBlue) && Near(right, kGreen)) << "with the group switched off, between its members";
}

}  // namespace
}  // namespace rt
