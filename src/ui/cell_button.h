// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A board cell: a flat button that paints its own background colour, so the
// colour shows under every widget style, and that reports a mouse press with
// any button the moment it goes down. The keyboard never reaches it.

#include <QColor>
#include <QPushButton>
#include <QStaticText>

namespace ravlo {

class CellButton : public QPushButton {
    Q_OBJECT
public:
    explicit CellButton(QWidget* parent = nullptr);

    // Repaints in `colour`; no relayout, no style sheet.
    void set_colour(const QColor& colour);
    QColor colour() const { return colour_; }

    // Switches the caption between the bold and the regular face of the button's font.
    void set_bold(bool bold);
    bool is_bold() const { return font().bold(); }

    // When false (the default) presses are swallowed without a signal.
    void set_pickable(bool pickable) { pickable_ = pickable; }

    QSize sizeHint() const override { return size(); }

Q_SIGNALS:
    // The mouse went down on the button with `button` (left, right, middle or any other).
    void pressed_with(Qt::MouseButton button);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QColor colour_;
    bool pickable_ = false;
    // The caption as last laid out, and the font it was laid out in.
    QStaticText caption_;
    QFont caption_font_;
};

}  // namespace ravlo
