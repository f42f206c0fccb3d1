// SPDX-License-Identifier: GPL-3.0-or-later
// A finger's right click (web/long-press.js): on the hand-entry window, a long
// press takes back the last number placed, as the right button does there, and
// a short one places a number, as the left button does. The page holds such a
// touch back from Qt and asks here, in the game's pixels.
//
// The click is posted to the window under the finger as a press and a release
// of that button, said to come from the system: Qt's own input reaches the
// game the same way, so web/input_on_loop_stack.cpp hands it on to the
// waiting loop's stack as it does every click.

#include <QApplication>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QPointingDevice>
#include <QWidget>
#include <QWindow>

#include <emscripten/emscripten.h>

namespace {

QWidget* window_at(int x, int y)
{
    if (!qApp) return nullptr;
    return QApplication::topLevelAt(QPoint(x, y));
}

}  // namespace

// Whether a touch at (x, y) is held back for a long press: over the hand entry,
// the one window whose right click does something of its own.
extern "C" EMSCRIPTEN_KEEPALIVE int ravlo_long_press_at(int x, int y)
{
    const QWidget* window = window_at(x, y);
    return window && window->objectName() == QLatin1String("user_num") ? 1 : 0;
}

// A click of one button (1 left, 2 right) at (x, y).
extern "C" EMSCRIPTEN_KEEPALIVE void ravlo_touch_click_at(int x, int y, int which)
{
    QWidget* widget = window_at(x, y);
    QWindow* window = widget ? widget->windowHandle() : nullptr;
    if (!window) return;
    const Qt::MouseButton button = which == 2 ? Qt::RightButton : Qt::LeftButton;
    const QPointF global(x, y);
    const QPointF local = window->mapFromGlobal(global.toPoint());
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::MouseButtons(button) : Qt::NoButton;
        QCoreApplication::postEvent(window, new QMouseEvent(type, local, local, global, button, held, Qt::NoModifier,
                                                            Qt::MouseEventSynthesizedBySystem,
                                                            QPointingDevice::primaryPointingDevice()));
    }
}
