// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The common frame of the small information windows: fixed size in twips,
// a close box only, the program's icon, and the icon picture at its place.

#include "ui/twips.h"

class QDialog;
class QLabel;
class QWidget;

namespace ravlo {

// Fixed client area and screen position (twips), close box only, the program's icon.
void make_fixed_window(QDialog* window, int left, int top, int width, int height);

// The program's icon, 32 x 32, as the picture `Image1` at (240, 240) twips.
QLabel* add_icon_image(QWidget* window);

}  // namespace ravlo
