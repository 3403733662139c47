#pragma once

#include "pack/Pictures.h"

namespace rt::pack {

/// One texture and the pictures on it.
struct AtlasPage {
    struct Place {
        std::string name;
        const Picture* picture;
        int x, y;  ///< Texels from the top left.
    };

    int width = 0;
    int height = 0;
    std::vector<Place> places;
};

/// Lays the pictures out on as few pages as they need. A very large one gets a page to itself, so that changing a
/// small one never draws it again.
std::vector<AtlasPage> LayOutPages(const std::map<std::string, const Picture*>& pictures);

/// The page as a WebP file. Each picture's edge is repeated outwards, so that filtering never reaches a neighbour.
std::string DrawPage(const AtlasPage& page, const Cache& cache);

}  // namespace rt::pack
