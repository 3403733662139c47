#include "engine/scene/Layer.h"

#include <algorithm>
#include <deque>
#include <stdexcept>

namespace rt {
namespace {

constexpr std::size_t kMostLayers = 32;

/// For the process rather than the run, so that code can keep its layers in constants.
std::deque<std::string>& Names() {
    static std::deque<std::string> names{"Default"};
    return names;
}

}  // namespace

Layer::Layer(std::string_view name) {
    auto& names = Names();
    const auto index = static_cast<std::size_t>(std::ranges::find(names, name) - names.begin());
    if (index == kMostLayers) throw std::runtime_error("too many layers: " + std::string(name));
    if (index == names.size()) names.emplace_back(name);
    index_ = static_cast<std::uint8_t>(index);
}

const std::string& Layer::Name() const { return Names()[index_]; }

}  // namespace rt
