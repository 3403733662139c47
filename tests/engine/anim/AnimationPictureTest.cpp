/*
 * Builds small scenes with a skeleton, a particle system or a video, draws them, and checks the
 * colour at single world points. The fixture adds the camera and one object, and each test gives
 * that object the component it examines. Time advances only through the run calls, so every
 * expected colour follows from the seconds run so far. The video is encoded in memory, so the real
 * decoder works on known frames.
 */
#include <nlohmann/json.hpp>
#include <webp/encode.h>
#include <webp/mux.h>

#include "engine/anim/ParticleSystem.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/VideoPlayer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Loading.h"
#include "engine/scene/Scene.h"
#include "support/RenderTest.h"

namespace rt {
namespace {

constexpr Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1};

/// Half a second of red, then half a second of blue.
VideoClip& RedThenBlue() {
    constexpr int kSide = 8;
    WebPAnimEncoder* encoder = WebPAnimEncoderNew(kSide, kSide, nullptr);
    int milliseconds = 0;
    for (const Color color : {kRed, kBlue}) {
        const Bitmap frame(kSide, kSide, color);
        WebPPicture picture;
        WebPPictureInit(&picture);
        // Set before the import so that the pixels go into the ARGB buffer. The YUV path would
        // blur and shift the pure colours that the test compares.
        picture.use_argb = 1;
        picture.width = picture.height = kSide;
        WebPPictureImportRGBA(&picture, &frame.pixels[0].r, kSide * sizeof(Pixel));
        WebPAnimEncoderAdd(encoder, &picture, milliseconds, nullptr);
        WebPPictureFree(&picture);
        milliseconds += 500;
    }
    // Each frame is added with its start time, so the last one has no length of its own. The null
    // frame at 1000 ms ends blue, giving it 500 ms like red.
    WebPAnimEncoderAdd(encoder, nullptr, milliseconds, nullptr);
    WebPData data{};
    WebPAnimEncoderAssemble(encoder, &data);
    auto& clip = CreateAsset<VideoClip>();
    // The function owns a copy of the bytes, so it can be called repeatedly after WebPDataClear
    // has freed the encoder's buffer.
    clip.file = [bytes = std::string(data.bytes, data.bytes + data.size)] { return bytes; };
    clip.seconds = 1;
    WebPDataClear(&data);
    WebPAnimEncoderDelete(encoder);
    return clip;
}

class AnimationPictureTest : public RenderTest {
protected:
    AnimationPictureTest() { AddCamera(); }

    // Takes a new shot before each reading, so a change made since the last check is in the
    // picture.
    testing::AssertionResult Shows(Vec2 point, Color color) {
        Shoot();
        return Near(ColorAtWorld(point), color);
    }

    Object& object = Object::Create("subject");
};

TEST_F(AnimationPictureTest, SlotsFollowTheirBonesAndAreDrawnInOrder) {
    auto& data = CreateAsset<SkeletonData>();
    // Every asset name resolves to the same white sprite, which leaves the slot's own colour as
    // the one that shows.
    const AssetResolver resolver{.asset = [](auto, auto) -> Ref<Instance> { return SolidSprite(kWhite); }};
    LoadFields(data, Json::parse(R"({
        "bones": [{"name": "arm", "position": [1, 0]}],
        "slots": [{"bone": "arm", "position": [2, 0], "picture": "sprite:white", "color": "#ff0000"},
                  {"bone": "arm", "position": [2.5, 0], "picture": "sprite:white", "color": "#0000ff"}],
        "animations": [{"name": "raise", "curves": [{"target": "arm", "turn": [90]}]},
                       {"name": "hide", "curves": [{"target": "arm", "visible": [0]}]}]})"),
               resolver);
    auto& figure = object.AddComponent<SkeletonAnimation>();
    figure.skeleton = data;
    object.SetLocalScale({-1, 1, 1});
    // The arm is at x = 1, so the slots are centred at 3 and 3.5, and the scale of -1 mirrors them
    // to -3 and -3.5. The point is on red's outer side.
    EXPECT_TRUE(Shows({-2.75f, 0}, kRed));
    figure.SetAnimation(0, "raise", false);
    // Turned by 90 degrees, the slots stand at heights 2 and 2.5. The point is equally far from
    // both centres, so blue shows that the later slot is drawn on top.
    EXPECT_TRUE(Shows({-1, 2.25f}, kBlue));
    figure.SetAnimation(1, "hide", false);
    EXPECT_TRUE(Shows({-1, 2.25f}, kBlack));
}

TEST_F(AnimationPictureTest, ParticlesFlyInTheirColourAndLiveOnAfterAStop) {
    auto& spray = object.AddComponent<ParticleSystem>();
    spray.sprites = {SolidSprite(kWhite, {30, 30})};
    spray.startColor = kBlue;
    spray.spread = 0;
    spray.speed = {3, 3};
    spray.inWorld = true;
    RunSeconds(2);
    EXPECT_NEAR(spray.ParticleCount(), 10, 1);
    spray.Stop();
    // With inWorld set, the particles must stay in the column at x = 0 when their emitter moves
    // away. One that is half a second old has risen 3 × 0.5 = 1.5 units.
    object.SetPosition({4, 0, 0});
    RunFrames(6);
    EXPECT_TRUE(Shows({0, 1.5f}, kBlue));
    RunSeconds(1);
    EXPECT_FALSE(spray.IsPlaying());

    spray.loop = false;
    spray.rate = 0;
    spray.burst = 7;
    spray.Play();
    RunSeconds(0.5f);
    EXPECT_EQ(spray.ParticleCount(), 7);
    RunSeconds(1);
    EXPECT_FALSE(spray.IsPlaying());
}

TEST_F(AnimationPictureTest, AVideoFillsItsScreenLoopsEndsAndGivesTheScreenBack) {
    // Inactive until the clip and loop are set, because activation starts the playback without a
    // call to Play.
    object.SetActive(false);
    object.AddComponent<SpriteRenderer>().sprite = SolidSprite(kGreen, {400, 200});
    auto& player = object.AddComponent<VideoPlayer>();
    player.clip = RedThenBlue();
    player.loop = true;
    object.SetActive(true);
    const Vec2 corner{1.8f, 0.8f};
    EXPECT_TRUE(Shows(corner, kRed));
    RunSeconds(0.7f);
    EXPECT_TRUE(Shows(corner, kBlue));
    // The clock is now at 1.2 s, which is 0.2 s into the second round and so red again. With the
    // loop off, 1.9 s is still inside that round and 2.1 s is past its end, where the last frame
    // stays.
    RunSeconds(0.5f);
    EXPECT_TRUE(Shows(corner, kRed));
    player.loop = false;
    RunSeconds(0.7f);
    EXPECT_TRUE(player.IsPlaying());
    RunSeconds(0.2f);
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_TRUE(Shows(corner, kBlue));
    player.Stop();
    EXPECT_TRUE(Shows(corner, kGreen));

    player.clip->file = [] { return "not a film"; };
    EXPECT_THROW(player.Play(), std::runtime_error);
    EXPECT_FALSE(player.IsPlaying());
}

}  // namespace
}  // namespace rt
