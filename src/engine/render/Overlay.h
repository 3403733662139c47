#pragma once

#include <functional>

namespace rt {

class Painter;

/// What is drawn over the world, with or without a camera: unlit, in screen pixels from the bottom left.
namespace overlay {

/// For a service's constructor: `paint` runs whenever the screen is drawn, for the rest of the run.
void OnDraw(std::function<void(Painter&)> paint);

/// Runs all of those, in the order in which they came.
void Paint(Painter& painter);

}  // namespace overlay
}  // namespace rt
