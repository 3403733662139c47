/*
 * Draws SVG text into texels with librsvg and cairo, and packs texels into WebP files with
 * libwebp. EncodeStill takes an image that is already drawn, while EncodeClip rasterises its
 * frames itself, one at a time. The Image owns the texels throughout: cairo and the encoder work
 * directly on its buffer, so it has to outlive both.
 */
#include "pack/Raster.h"

#include <librsvg/rsvg.h>
#include <webp/encode.h>
#include <webp/mux.h>

#include <cmath>
#include <memory>
#include <stdexcept>

namespace rt::pack {
namespace {

// Flat drawings gain a few per cent from more effort, at several times the wait.
constexpr int kLosslessEffort = 1;
constexpr float kClipQuality = 88;

// Takes over `error`, copying the message before freeing it. A null `error` means that librsvg
// loaded the document but could not give its size in pixels.
[[noreturn]] void Fail(GError* error) {
    const std::string message = error ? error->message : "the SVG has no size";
    g_clear_error(&error);
    throw std::runtime_error(message);
}

// Cairo multiplies colour by alpha, while WebP expects it straight. Adding half of alpha rounds to
// the nearest: a channel of 64 at alpha 128 gives (16320 + 64) / 128 = 128. Alpha 0 has to leave
// early, as it would divide by zero.
uint32_t Straighten(uint32_t premultiplied) {
    const uint32_t alpha = premultiplied >> 24;
    if (alpha == 0 || alpha == 255) return premultiplied;
    const auto channel = [&](int shift) {
        return (((premultiplied >> shift & 255) * 255 + alpha / 2) / alpha) << shift;
    };
    return alpha << 24 | channel(16) | channel(8) | channel(0);
}

/// Lends an image's texels to the encoder.
struct EncoderInput : WebPPicture {
    explicit EncoderInput(Image& image) {
        WebPPictureInit(this);
        use_argb = 1;
        width = argb_stride = image.width;
        height = image.height;
        // Borrowed: WebPPictureFree releases only what libwebp itself allocated, so the vector
        // keeps its texels.
        argb = image.texels.data();
    }
    ~EncoderInput() { WebPPictureFree(this); }
};

}  // namespace

Image Rasterise(const std::string& svg, int width, int height) {
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> document(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error), g_object_unref);
    RsvgRectangle viewport{};
    if (!document || !rsvg_handle_get_intrinsic_size_in_pixels(document.get(), &viewport.width, &viewport.height)) {
        Fail(error);
    }

    Image image(width, height);
    cairo_surface_t* surface = cairo_image_surface_create_for_data(reinterpret_cast<uint8_t*>(image.texels.data()),
                                                                   CAIRO_FORMAT_ARGB32, width, height, width * 4);
    cairo_t* canvas = cairo_create(surface);
    // The document is laid out at its own size and the canvas does the stretching: 50 × 100 pixels
    // drawn on 100 × 100 texels are scaled by 2 and 1.
    cairo_scale(canvas, width / viewport.width, height / viewport.height);
    const bool drawn = rsvg_handle_render_document(document.get(), canvas, &viewport, &error);
    // Both go before the check, since Fail throws, and before the texels are read, since cairo may
    // hold back drawing until then.
    cairo_destroy(canvas);
    cairo_surface_destroy(surface);
    if (!drawn) Fail(error);

    for (uint32_t& texel : image.texels) texel = Straighten(texel);
    return image;
}

std::string EncodeStill(Image image) {
    WebPConfig config;
    WebPConfigInit(&config);
    WebPConfigLosslessPreset(&config, kLosslessEffort);

    std::string file;
    EncoderInput input(image);
    input.custom_ptr = &file;
    // Called with one piece of the file after another; returning 0 would abort the encoding.
    input.writer = [](const uint8_t* data, size_t size, const WebPPicture* picture) {
        static_cast<std::string*>(picture->custom_ptr)->append(reinterpret_cast<const char*>(data), size);
        return 1;
    };
    if (!WebPEncode(&config, &input)) throw std::runtime_error("cannot encode the picture as WebP");
    return file;
}

std::string EncodeClip(const std::vector<std::string>& frames, int width, int height, double framesPerSecond) {
    WebPConfig config;
    WebPConfigInit(&config);
    config.quality = kClipQuality;
    config.method = 2;
    WebPAnimEncoderOptions options;
    WebPAnimEncoderOptionsInit(&options);
    options.kmax = 1;  // Whole frames only: lossy differences leave trails on flat colour.
    const std::unique_ptr<WebPAnimEncoder, decltype(&WebPAnimEncoderDelete)> encoder(
        WebPAnimEncoderNew(width, height, &options), WebPAnimEncoderDelete);
    if (!encoder) throw std::runtime_error("cannot encode a clip of this size");
    const auto check = [&](int succeeded) {
        if (!succeeded) throw std::runtime_error(WebPAnimEncoderGetError(encoder.get()));
    };
    // Counted from the start, so that rounding doesn't add up: at 30 frames per second the frames
    // begin at 0, 33, 67 and 100.
    const auto milliseconds = [&](size_t frame) { return int(std::lround(1000.0 * double(frame) / framesPerSecond)); };

    for (size_t i = 0; i < frames.size(); ++i) {
        Image image = Rasterise(frames[i], width, height);
        EncoderInput input(image);
        check(WebPAnimEncoderAdd(encoder.get(), &input, milliseconds(i), &config));
    }
    // A null frame only marks the end, which gives the last frame its duration.
    check(WebPAnimEncoderAdd(encoder.get(), nullptr, milliseconds(frames.size()), nullptr));
    WebPData data{};
    check(WebPAnimEncoderAssemble(encoder.get(), &data));
    std::string file(reinterpret_cast<const char*>(data.bytes), data.size);
    WebPDataClear(&data);
    return file;
}

}  // namespace rt::pack
