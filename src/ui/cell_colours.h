// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The two colours of a cell on screen.

#include <QColor>

#include "core/board_view.h"

namespace ravlo {

// Green RGB(0, 255, 0) for an open cell, red RGB(255, 10, 10) for a taken one.
inline QColor cell_qcolor(CellColour colour)
{
    return colour == CellColour::red ? QColor(255, 10, 10) : QColor(0, 255, 0);
}

}  // namespace ravlo
