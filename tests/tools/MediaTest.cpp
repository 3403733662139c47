/*
 * Runs the packer's pictures and sounds through their real encoders and measures what comes out.
 * `Show` rasterises a picture by name, and `Hear` builds a sound and decodes it again, so the
 * tests compare texels and loudness rather than files.
 */
#include <webp/decode.h>

#include <cmath>

#include "pack/Atlas.h"
#include "pack/Raster.h"
#include "pack/Sounds.h"
#include "tools/PackTest.h"

namespace rt::pack {
namespace {

// Texels are 0xAARRGGBB, with alpha in the top byte.
constexpr uint32_t kRed = 0xffff0000, kBlue = 0xff0000ff;

class MediaTest : public PackTest {
protected:
    Image Show(const std::string& name) {
        const Picture& picture = pictures.Get(name);
        return Rasterise(picture.svg, picture.TexelsWide(), picture.TexelsHigh());
    }

    std::vector<float> Hear(const std::string& file, const std::string& source) {
        Write("sounds/" + file, source);
        const ScratchFolder scratch;
        WriteFile(scratch / "in.ogg",
                  MakeSound(settings.content / "sounds", fs::path(file).stem(), settings.soundFont, cache).ogg);
        // `sox` chooses the formats by extension: ".f32" is bare 32-bit floats without a header,
        // so the byte count divided by four is the number of samples.
        RunProgram({"sox", scratch / "in.ogg", scratch / "out.f32"});
        const std::string bytes = ReadFile(scratch / "out.f32");
        std::vector<float> samples(bytes.size() / sizeof(float));
        std::ranges::copy(bytes, reinterpret_cast<char*>(samples.data()));
        return samples;
    }

    static double Decibels(std::span<const float> samples) {
        // The mean of the squares, in decibels: a sine of amplitude 1 has a mean of 0.5, about -3
        // dB. Pure silence gives minus infinity.
        double power = 0;
        for (const float sample : samples) power += sample * sample / double(samples.size());
        return 10 * std::log10(power);
    }

    // The order matters: the icons are built on the cache, and the pictures on the icons.
    Cache cache{settings.cache};
    Icons icons{settings.icons, cache};
    Pictures pictures{settings.content / "art", icons};
};

TEST_F(MediaTest, AnIconStandsOnItsInk) {
    const Image apple = Show("icon/red-apple@64");
    EXPECT_LT(apple.height, 128);
    EXPECT_GT(apple.height, 96);
    // Some texel of the bottom row must be clearly opaque; an empty margin below the apple would
    // fail here.
    EXPECT_TRUE(
        std::any_of(apple.texels.end() - apple.width, apple.texels.end(), [](uint32_t t) { return t >> 24 > 64; }));
    EXPECT_THAT(pictures.Get("icon/red-apple@64").pivot, testing::ElementsAre(0.5, 0));
}

TEST_F(MediaTest, ADrawingEmbedsARecolouredPicture) {
    const Image sign = Show(pictures.AddDrawn(R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="10">
        <use href="sprite:table?ff0000=0000ff?0000ff=00ff00" width="20" height="10"/>
        <use href="sprite:table" x="20" width="20" height="10"/></svg>)"));
    // The two copies meet at texel 40, and these points lie on either side. The first is blue, not
    // green, so each replacement looks at the original colours: red turned to blue is not then
    // turned to green.
    EXPECT_EQ(sign.At(38, 10), kBlue);
    EXPECT_EQ(sign.At(41, 10), kRed);

    Write("art/mirror.svg", R"(<svg width="9" height="9"><use href="sprite:mirror"/></svg>)");
    EXPECT_THAT(FailureOf([&] { pictures.Get("mirror"); }), testing::HasSubstr("embeds itself"));
}

TEST_F(MediaTest, PicturesOnAPageAreRingedByTheirOwnEdges) {
    std::map<std::string, const Picture*> wanted;
    // Fifteen sizes from 400 to 680, alternating: 400 stays red, 420 is recoloured blue, 440 is
    // red again.
    for (int size = 400; size < 700; size += 20) {
        const std::string name = fmt::format("table@{}{}", size, size % 40 ? "?ff0000=0000ff" : "");
        wanted[name] = &pictures.Get(name);
    }
    const auto pages = LayOutPages(wanted);
    EXPECT_GT(pages.size(), 1u);
    for (const AtlasPage& page : pages) {
        const std::string file = DrawPage(page, cache);
        Image image(page.width, page.height);
        // On a little-endian machine, bytes in the order B, G, R, A read back as the 0xAARRGGBB
        // words that `kRed` and `kBlue` use.
        ASSERT_TRUE(WebPDecodeBGRAInto(reinterpret_cast<const uint8_t*>(file.data()), file.size(),
                                       reinterpret_cast<uint8_t*>(image.texels.data()), image.texels.size() * 4,
                                       page.width * 4));
        for (const auto& [name, picture, x, y] : page.places) {
            const uint32_t colour = name.ends_with("ff") ? kBlue : kRed;
            // One texel diagonally outside each of two opposite corners. It must have the
            // picture's own colour, so that smoothing at the edge mixes in nothing from a
            // neighbour.
            EXPECT_EQ(image.At(x - 1, y - 1), colour) << name;
            EXPECT_EQ(image.At(x + picture->TexelsWide(), y + picture->TexelsHigh()), colour) << name;
            // What is left at the end was placed on no page.
            wanted.erase(name);
        }
    }
    EXPECT_TRUE(wanted.empty());
}

TEST_F(MediaTest, SoundsAreEquallyLoudAndNeverClip) {
    const double faint = Decibels(Hear("faint.sox", "synth 0.5 sine 440 gain -40"));
    EXPECT_NEAR(Decibels(Hear("layers.sox", "synth 0.5 sine 440\nsynth 0.5 sine 660")), faint, 0.5);
    EXPECT_NEAR(Decibels(Hear("soft.sox", "# quieter 6\nsynth 0.5 sine 440")), faint - 6, 0.5);
    // One cycle of 2000 Hz, 0.0005 seconds, amid 0.2 seconds of silence. Its average is so low
    // that raising it to the common loudness alone would drive the peak too high.
    EXPECT_LT(std::ranges::max(Hear("click.sox", "synth 0.0005 sine 2000 pad 0.1 0.1")), 0.95f);
}

TEST_F(MediaTest, ALoopedTuneLastsItsBarsAndRingsIntoItsStart) {
    constexpr size_t kRate = 44100;
    const std::string head = "% loop\nX:1\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\n%%MIDI program 8\n";
    // Four quarter notes at 120 a minute last 2 seconds; the ringing of the note must not make the
    // file longer.
    EXPECT_NEAR(double(Hear("rest.abc", head + "c z z z|\n").size()) / kRate, 2, 0.005);
    const auto late = Hear("late.abc", head + "z z z c|\n");
    // Compares the first and last 20 ms, 882 samples each. The tune opens with rests, so sound at
    // the start can only be the last note ringing on across the loop.
    EXPECT_NEAR(Decibels(std::span(late).first(kRate / 50)), Decibels(std::span(late).last(kRate / 50)), 4);
}

}  // namespace
}  // namespace rt::pack
