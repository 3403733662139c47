#pragma once

#include "pack/Content.h"
#include "pack/Pictures.h"

namespace rt::pack {

/// Where the makings of pictures, sounds and the font come from.
struct MediaSources {
    Pictures& pictures;
    const Cache& cache;
    fs::path soundFolder;
    fs::path soundFont;
    fs::path font;
};

/// Adds an asset for each sprite, sound and font that the content refers to, and the atlas pages under the sprites;
/// renders the video clips; and reports each reference that leads nowhere.
void BuildMedia(Content& content, const MediaSources& sources, Mistakes& mistakes);

}  // namespace rt::pack
