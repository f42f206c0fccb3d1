// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/dialog_keys.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QWidget>

namespace ravlo {

void window_key(QWidget* window, QKeyEvent* event)
{
    const int key = event->key();
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && !event->isAutoRepeat()) {
        // A push button without the auto-default role passes Enter on to its window.
        auto* button = qobject_cast<QPushButton*>(window->focusWidget());
        if (button && button->window() == window && button->isVisible() && button->isEnabled()) {
            event->accept();
            button->click();
            return;
        }
    }
    // Not QDialog's handling: Escape would close the window and Enter would press a default button.
    event->ignore();
}

}  // namespace ravlo
