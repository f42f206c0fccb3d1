// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The about window: name and version, a credit box, two notes, and a hint at the
// two hidden modes with a small magic square beside it.

#include <QDialog>

namespace ravlo {

class AboutWindow : public QDialog {
    Q_OBJECT
public:
    explicit AboutWindow(QWidget* parent = nullptr);

protected:
    // Only the close box closes the window: no key does, Escape included.
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace ravlo
