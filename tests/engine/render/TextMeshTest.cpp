/*
 * Draws Chinese text and measures its ink, the pixels in the text's colour, to check glyphs,
 * alignment and scale. Expected sizes follow from letters one em wide, with generous tolerances
 * because ink need not fill the em. Text is changed first, then shot, then measured.
 */
#include <set>

#include "Shapes.h"
#include "engine/render/TextMesh.h"

namespace rt {
namespace {

constexpr float kFontSize = 100;

class TextMeshTest : public RenderTest {
protected:
    TextMeshTest() {
        AddCamera();
        text.fontSize = kFontSize;
        text.color = kRed;
    }

    // Initialised before the constructor body, which already sets its size and colour.
    TextMesh& text = Object::Create("text").AddComponent<TextMesh>();
};

TEST_F(TextMeshTest, ChineseTextIsDrawnInItsOwnLettersCentredOnItsObject) {
    constexpr std::string_view kLetters[] = {"你", "好", "世", "界"};
    for (const std::string_view letter : kLetters) text.text += letter;
    Shoot();

    // The four letters are an em wide each, and have different shapes: none is a placeholder box.
    const Vec2 centre(screen::Width() / 2.0f, screen::Height() / 2.0f);
    const Bounds ink = Extent(kRed);
    EXPECT_NEAR(ink.Center().x, centre.x, 10);
    EXPECT_NEAR(ink.Center().y, centre.y, 15);
    EXPECT_NEAR(ink.Size().x, 4 * kFontSize, 20);
    EXPECT_NEAR(ink.Size().y, kFontSize, 20);
    std::set<int> inkPerLetter;
    for (int i = 0; i < 4; ++i) {
        // The text is centred, so the four cells start at -200, -100, 0 and 100 pixels from the
        // middle.
        const float left = centre.x + (static_cast<float>(i) - 2) * kFontSize;
        const int count =
            CountPixels({{left, centre.y - kFontSize / 2}, {left + kFontSize, centre.y + kFontSize / 2}}, kRed);
        EXPECT_GT(count, 800) << kLetters[i];
        // Counts are grouped by fifties, so that nearly equal ones, such as 820 and 840, become
        // one entry and fail the size check below.
        inkPerLetter.insert(count / 50);
    }
    EXPECT_EQ(inkPerLetter.size(), 4u);
}

TEST_F(TextMeshTest, AlignmentPutsThatPointOfTheTextOnTheObjectAndScaleEnlargesIt) {
    text.text = "你好";
    text.alignment = TextAlignment::kLowerLeft;
    text.Entity().SetLocalPosition({-2, -1, 0});
    Shoot();
    const Vec2 corner = Camera::Main()->WorldToScreen({-2, -1, 0});
    const Bounds ink = Extent(kRed);
    EXPECT_NEAR(ink.min.x, corner.x, 10);
    EXPECT_NEAR(ink.min.y, corner.y, 30);
    EXPECT_NEAR(ink.Size().x, 2 * kFontSize, 20);

    text.Entity().SetLocalScale({2, 2, 1});
    Shoot();
    EXPECT_NEAR(Extent(kRed).Size().x, 4 * kFontSize, 30);
}

}  // namespace
}  // namespace rt
