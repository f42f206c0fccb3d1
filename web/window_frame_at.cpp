// SPDX-License-Identifier: GPL-3.0-or-later
// Qt 6.4 for WebAssembly draws each window's frame itself (title bar, close
// box) and takes only a mouse's pointer there: a finger on a close box closed
// nothing. The page asks here whether a touch falls on a window's frame, and
// hands such a touch to Qt as the mouse (web/frame-by-touch.js).

#include <QApplication>
#include <QWidget>

#include <emscripten/emscripten.h>

extern "C" EMSCRIPTEN_KEEPALIVE int ravlo_window_frame_at(int x, int y)
{
    if (!qApp) return 0;
    const QPoint point(x, y);
    const QWidget* window = QApplication::topLevelAt(point);
    return window && window->frameGeometry().contains(point) && !window->geometry().contains(point) ? 1 : 0;
}
