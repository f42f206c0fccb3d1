// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The icon's pictures as pixels compiled into the program (generated at build
// time from assets/icons), smallest first.

#include <cstdint>
#include <span>

namespace ravlo {

struct IconPixels {
    int size;                      // width and height
    const std::uint32_t* argb;     // size * size premultiplied ARGB32 pixels, row by row
};

extern const std::span<const IconPixels> kIconPixels;

}  // namespace ravlo
