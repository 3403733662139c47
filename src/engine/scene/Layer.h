#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace rt {

/// A named class of objects that queries can select. Equal names are the same layer; there are at most 32.
class Layer {
public:
    /// The layer "Default".
    constexpr Layer() = default;
    explicit Layer(std::string_view name);

    const std::string& Name() const;
    std::uint32_t Bit() const { return 1u << index_; }
    bool operator==(const Layer&) const = default;

private:
    std::uint8_t index_ = 0;
};

/// A set of layers: one layer, or `floor | platform`.
class LayerMask {
public:
    LayerMask(Layer layer) : bits_(layer.Bit()) {}
    static LayerMask All() { return LayerMask(~0u); }

    bool Contains(Layer layer) const { return (bits_ & layer.Bit()) != 0; }
    friend LayerMask operator|(LayerMask a, LayerMask b);

private:
    explicit LayerMask(std::uint32_t bits) : bits_(bits) {}

    std::uint32_t bits_;
};

inline LayerMask operator|(LayerMask a, LayerMask b) { return LayerMask(a.bits_ | b.bits_); }

}  // namespace rt
