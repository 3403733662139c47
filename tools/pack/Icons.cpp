/*
 * Turns a named icon of the installed set into an SVG cropped to its ink, with the pivot at the
 * middle of the bottom edge. Svg puts the digest of the set into the cache key, so another set
 * gives new entries, and Crop parses the set only when a drawing is first needed.
 */
#include "pack/Icons.h"

#include <fmt/format.h>

#include "pack/Raster.h"

namespace rt::pack {
namespace {

constexpr int kProbeTexels = 256;  ///< The size at which an icon is drawn to find its ink.
constexpr double kLogicalPixelsPerIconUnit = 2;

}  // namespace

std::string Icons::Svg(const std::string& name) {
    std::call_once(digested_, [&] { digest_ = fs::exists(file_) ? Md5(ReadFile(file_)) : ""; });
    if (digest_.empty()) throw std::runtime_error("the icon set is not installed: run npm ci in tools/pack");
    return cache_.Get(fmt::format("icon 2 {} {}", digest_, name), [&] { return Crop(name); });
}

// Follows an alias to its parent, which may be an alias too, and mirrors at each step that asks
// for it. The matrix maps x to width - x, so at width 24 a point at 3 lands on 21.
std::string Icons::Body(const std::string& name, double width) const {
    if (const auto& icons = set_.at("icons"); icons.contains(name)) return icons[name].at("body");
    if (!set_.contains("aliases") || !set_["aliases"].contains(name)) {
        throw std::runtime_error("missing picture: the icon set has no \"" + name + "\"");
    }
    const auto& alias = set_["aliases"][name];
    const std::string body = Body(alias.at("parent"), width);
    return alias.value("hFlip", false) ? fmt::format(R"~(<g transform="matrix(-1 0 0 1 {} 0)">{}</g>)~", width, body)
                                       : body;
}

std::string Icons::Crop(const std::string& name) {
    std::call_once(parsed_, [&] { set_ = nlohmann::json::parse(ReadFile(file_)); });
    const double side = std::as_const(set_).at("width");
    const std::string body = Body(name, side);
    const auto document = [&](double x, double y, double width, double height) {
        const double pixelsWide = width * kLogicalPixelsPerIconUnit, pixelsHigh = height * kLogicalPixelsPerIconUnit;
        return fmt::format(
            R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" viewBox="{} {} {} {}" data-pivot="{} {}" data-square="{}">{}</svg>)",
            pixelsWide, pixelsHigh, x, y, width, height, pixelsWide / 2, pixelsHigh, side * kLogicalPixelsPerIconUnit,
            body);
    };

    const Image probe = Rasterise(document(0, 0, side, side), kProbeTexels, kProbeTexels);
    // The box starts inside out, so the first inked pixel sets all four sides, and a blank icon
    // leaves right below left.
    int left = kProbeTexels, top = kProbeTexels, right = 0, bottom = 0;
    for (int y = 0; y < kProbeTexels; ++y) {
        for (int x = 0; x < kProbeTexels; ++x) {
            if (probe.At(x, y) >> 24 == 0) continue;
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x + 1);
            bottom = std::max(bottom, y + 1);
        }
    }
    if (right <= left) throw std::runtime_error("the icon \"" + name + "\" is blank");
    const double unit = side / kProbeTexels;
    // With a side of 24 a texel is 0.09375 units, so ink from 32 to 224 across becomes x 3 and
    // width 18, drawn 36 pixels wide.
    return document(left * unit, top * unit, (right - left) * unit, (bottom - top) * unit);
}

}  // namespace rt::pack
