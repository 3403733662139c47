/*
 * Keeps a list of paint functions for the run and calls them in turn, each from a fresh view and
 * masking.
 */
#include "engine/render/Overlay.h"

#include <deque>

#include "engine/core/Engine.h"
#include "engine/render/Painter.h"

namespace rt::overlay {
namespace {

struct Layers {
    std::deque<std::function<void(Painter&)>> paints;
};

}  // namespace

void OnDraw(std::function<void(Painter&)> paint) { Service<Layers>().paints.push_back(std::move(paint)); }

void Paint(Painter& painter) {
    const auto& paints = Service<Layers>().paints;
    // The size is read anew each time and a deque's elements stay put, so a paint may add another
    // while it runs.
    for (std::size_t i = 0; i < paints.size(); ++i) {
        painter.SetView({});
        painter.SetMasking(MaskInteraction::kNone);
        Guard([&] { paints[i](painter); });
    }
}

}  // namespace rt::overlay
