#pragma once
// A push button that paints its own background colour, so that the green and
// red cells look the same under every widget style, and reports mouse-downs.

#include <QColor>
#include <QPushButton>

#include "core/board_view.h"

namespace ravlo {

// Green RGB(0, 255, 0) for an open cell, red RGB(255, 10, 10) for a taken one.
QColor cell_qcolor(CellColour colour);

class ColourButton : public QPushButton {
    Q_OBJECT
public:
    explicit ColourButton(QWidget* parent = nullptr);

    void set_fill(const QColor& colour);
    QColor fill() const { return fill_; }

Q_SIGNALS:
    // Every press, with the button that went down. Non-left presses stop here
    // rather than reaching the window behind.
    void mouse_down(Qt::MouseButton button);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QColor fill_;
};

}  // namespace ravlo
