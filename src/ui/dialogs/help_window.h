// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The help window: the rules of the game and the six cases of the computer's remarks.

#include <QDialog>

namespace ravlo {

class HelpWindow : public QDialog {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* parent = nullptr);

protected:
    // Only the close box closes the window: no key does, Escape included.
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace ravlo
