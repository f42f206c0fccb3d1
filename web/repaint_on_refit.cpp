// SPDX-License-Identifier: GPL-3.0-or-later
// The page fits the game's screen to the viewport (web/fit-screen.js), and a
// new fit may bring a new device pixel ratio. Qt for WebAssembly makes each
// window's backing store anew at the new ratio only when that window paints,
// and paints only what is dirty: every window is painted whole, at once.

#include <QApplication>
#include <QWidget>

#include <emscripten/emscripten.h>

extern "C" EMSCRIPTEN_KEEPALIVE void ravlo_repaint_all()
{
    if (!qApp) return;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible()) continue;
        window->update();
        for (QWidget* child : window->findChildren<QWidget*>()) child->update();
    }
}
