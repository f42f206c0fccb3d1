// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The frame the game's windows share: a title and a close box, no minimise or
// maximise box, a size that never changes; and for the small information
// windows their size in twips, the program's icon and the icon picture.

#include <Qt>

#include "ui/twips.h"

class QDialog;
class QLabel;
class QRect;
class QString;
class QWidget;

namespace ravlo {

// The title-bar hints of every fixed window, main window and dialogs alike;
// combined with Qt::Window or Qt::Dialog.
inline constexpr Qt::WindowFlags kFixedWindowHints = Qt::CustomizeWindowHint | Qt::WindowTitleHint
                                                     | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
                                                     | Qt::MSWindowsFixedSizeDialogHint;

// Fixed client area and screen position (twips), close box only, the program's icon.
void make_fixed_window(QDialog* window, int left, int top, int width, int height);

// The program's icon, 32 x 32, as the picture `Image1` at (240, 240) twips.
QLabel* add_icon_image(QWidget* window);

// A word-wrapped text label, aligned to the top and by `alignment` across.
QLabel* add_text(QWidget* window, const char* name, const QString& text, const QRect& where,
                 Qt::Alignment alignment = Qt::AlignLeft);

}  // namespace ravlo
