// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every window is laid out in twips; the screen gets 15 twips to the pixel.

#include <QRect>

namespace ravlo {

constexpr int px(int twips) { return twips / 15; }

// A rectangle given in twips, in pixels.
inline QRect twips_rect(int left, int top, int width, int height)
{
    return QRect(px(left), px(top), px(width), px(height));
}

}  // namespace ravlo
