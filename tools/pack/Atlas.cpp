/*
 * Arranges pictures on texture pages and draws those pages. `LayOutPages` decides the places from
 * sizes alone, and `DrawPage` later rasterises the pictures into them, unless the cache already
 * holds a page made from the same recipe. Sizes are padded by an edge during the layout, and
 * `Stamp` fills that edge when drawing, so both must use the same `kEdge`.
 */
#include "pack/Atlas.h"

#include <fmt/format.h>

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb_rect_pack.h>

#include <algorithm>

#include "pack/Raster.h"

namespace rt::pack {
namespace {

constexpr int kPageSide = 2048;
constexpr int kEdge = 2;
// A quarter of a full page, padding included: 2048 * 2048 / 4 = 1048576 texels, or 1024 by 1024.
constexpr int kLargestSharedArea = kPageSide * kPageSide / 4;

using Places = std::vector<AtlasPage::Place>;

int Padded(int texels) { return texels + 2 * kEdge; }

int AreaOf(const Picture& picture) { return Padded(picture.TexelsWide()) * Padded(picture.TexelsHigh()); }

/// A page width that makes a small group roughly square rather than a long strip with gaps.
int WidthFor(const Places& places) {
    int64_t area = 0;
    int widest = 0;
    for (const auto& place : places) {
        area += AreaOf(*place.picture);
        widest = std::max(widest, Padded(place.picture->TexelsWide()));
    }
    // Doubles until the widest picture fits and a square of that width would hold the total area.
    // A single 100 by 50 picture needs 104 * 54 = 5616 texels, and 64 is too narrow for 104, so
    // the page is 128 wide.
    int width = 64;
    while (width < kPageSide && (width < widest || width * width < area)) width *= 2;
    return width;
}

/// Moves as many of `waiting` as fit onto a new page.
AtlasPage FillPage(Places& waiting) {
    const int width = WidthFor(waiting);
    // stb_rect_pack needs at least as many nodes as the page is wide to use every column. The
    // packer keeps pointers into this vector, so it must outlive the packing.
    std::vector<stbrp_node> nodes(size_t{kPageSide});
    stbrp_context packer;
    stbrp_init_target(&packer, width, kPageSide, nodes.data(), kPageSide);

    AtlasPage page;
    Places left;
    for (auto& place : waiting) {
        // One at a time: given several, the library sorts them, and not stably.
        stbrp_rect rect{};
        rect.w = Padded(place.picture->TexelsWide());
        rect.h = Padded(place.picture->TexelsHigh());
        if (!stbrp_pack_rects(&packer, &rect, 1)) {
            // Later pictures may be smaller and still fit, so the loop goes on. What is left keeps
            // its order for the next page.
            left.push_back(place);
            continue;
        }
        // The rectangle includes the padding, while the place is that of the picture itself, hence
        // the added edge.
        page.places.push_back({place.name, place.picture, rect.x + kEdge, rect.y + kEdge});
        // The page ends up as large as what is on it, not as large as the area offered to the
        // packer.
        page.width = std::max(page.width, rect.x + rect.w);
        page.height = std::max(page.height, rect.y + rect.h);
    }
    waiting = std::move(left);
    return page;
}

void Stamp(Image& page, const AtlasPage::Place& place) try {
    const Image image = Rasterise(place.picture->svg, place.picture->TexelsWide(), place.picture->TexelsHigh());
    // Runs beyond the picture by the edge on all sides; the clamp makes column -2 repeat column 0.
    for (int y = -kEdge; y < image.height + kEdge; ++y) {
        for (int x = -kEdge; x < image.width + kEdge; ++x) {
            page.At(place.x + x, place.y + y) =
                image.At(std::clamp(x, 0, image.width - 1), std::clamp(y, 0, image.height - 1));
        }
    }
} catch (const std::exception& failure) {
    throw std::runtime_error(fmt::format("picture {}: {}", place.name, failure.what()));
}

}  // namespace

std::vector<AtlasPage> LayOutPages(const std::map<std::string, const Picture*>& pictures) {
    std::vector<AtlasPage> pages;
    Places waiting;
    for (const auto& [name, picture] : pictures) {
        if (AreaOf(*picture) > kLargestSharedArea) {
            Places alone{{name, picture, 0, 0}};
            pages.push_back(FillPage(alone));
        } else {
            waiting.push_back({name, picture, 0, 0});
        }
    }
    // Tallest first packs tighter. The map hands the pictures over by name and the sort is stable,
    // so equal heights stay in name order and the layout is the same on each run.
    std::ranges::stable_sort(waiting, std::greater(), [](const auto& place) { return place.picture->TexelsHigh(); });
    while (!waiting.empty()) pages.push_back(FillPage(waiting));
    return pages;
}

std::string DrawPage(const AtlasPage& page, const Cache& cache) {
    // Holds all that the pixels depend on: page size, places, sizes and drawings. Names are left
    // out, so renaming a picture without moving it reuses the page. Raise the number after "page"
    // when the drawing itself changes.
    std::string recipe = fmt::format("page 1 {} {}", page.width, page.height);
    for (const auto& [name, picture, x, y] : page.places) {
        recipe += fmt::format("\n{} {} {} {} {}", x, y, picture->TexelsWide(), picture->TexelsHigh(), picture->svg);
    }
    return cache.Get(recipe, [&] {
        Image image(page.width, page.height);
        for (const auto& place : page.places) Stamp(image, place);
        return EncodeStill(std::move(image));
    });
}

}  // namespace rt::pack
