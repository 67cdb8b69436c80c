#pragma once
// How the gradient mixes two neighbouring stops: in sRGB as the colours are written, or in
// OKLab, a space made so that equal steps look equally far apart.

#include <cstdint>

namespace tags {

enum class BlendMode {
    Rgb,    // each channel of the written colours linearly
    OkLab,  // lightness and the two opponent axes linearly: no dull middle
    OkLch,  // lightness and chroma linearly, the hue round the shorter way: bright middles
};

// The colour at u (0 at from, 1 at to) between two 0xRRGGBB colours, as 0xRRGGBB, each channel
// rounded half up. At u <= 0 and u >= 1 the stop itself, exactly.
std::uint32_t blendColours(std::uint32_t from, std::uint32_t to, double u, BlendMode mode);

}  // namespace tags
