#pragma once

#include <array>
#include <map>

#include "pack/Icons.h"

namespace rt::pack {

/// A drawing ready to be rasterised. Lengths are logical pixels.
struct Picture {
    std::string svg;  ///< Needs nothing outside itself.
    double width = 0;
    double height = 0;
    std::array<double, 2> pivot{0.5, 0.5};  ///< 0..1 from the bottom left.
    std::array<double, 4> border{};         ///< Left, bottom, right, top.
    double density = 2;                     ///< Texels to the logical pixel.

    int TexelsWide() const;
    int TexelsHigh() const;
};

/// "red-apple" of "icon/red-apple@64?pivot=0,0".
std::string BareName(const std::string& path);

/// Finds pictures by name: `source[@size][?option]…`, as docs/content.md describes. Safe to share between
/// threads.
class Pictures {
public:
    Pictures(fs::path artFolder, Icons& icons) : artFolder_(std::move(artFolder)), icons_(icons) {}

    /// Throws when there is no such picture or its SVG is unfit.
    const Picture& Get(const std::string& name) { return Get(name, 0); }

    /// Takes in an SVG document that was made in Jsonnet, and returns the name that it goes by.
    std::string AddDrawn(const std::string& svg);

private:
    const Picture& Get(const std::string& name, int depth);
    Picture Make(const std::string& name, int depth);
    std::string SourceOf(const std::string& source);
    void EmbedPictures(std::string& svg, int depth);

    fs::path artFolder_;
    Icons& icons_;
    std::mutex mutex_;
    std::map<std::string, Picture> pictures_;
    std::map<std::string, std::string> drawn_;
};

}  // namespace rt::pack
