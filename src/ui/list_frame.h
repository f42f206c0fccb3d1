// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The called-number lists' frame on a screen whose pixels are a fraction of a
// device pixel apart (125 %, 150 %): the platform's styles draw its one-pixel
// lines at fractional device places, where the top line falls outside the list
// (Linux's style) or under the line drawn inside it (Windows' style), and is lost.

#include <QStyle>

class QPainter;
class QStyleOption;
class QWidget;

namespace ravlo {

// Whether `painter` paints at a scale of a fraction (1.25, 1.5), where
// draw_whole_pixel_frame() must draw the lists' frame.
bool at_fractional_scale(const QPainter* painter);

// Draws the frame that `base` draws round `option`'s rectangle at one pixel per
// pixel, in the same colours, as lines of whole device pixels, one device pixel
// wide (the floor of the scale), inside the rectangle's rounded device edges.
void draw_whole_pixel_frame(const QStyle* base, const QStyleOption* option, QPainter* painter,
                            const QWidget* widget);

}  // namespace ravlo
