/*
 * Draws a push button entirely by itself, as a flat fill with a bevel, caption and focus frame, so
 * its colour does not depend on the widget style. Presses of any mouse button are reported through
 * mouse_down, but only the left one reaches QPushButton and can change the pressed look that
 * paintEvent reads.
 */
#include "ui/colour_button.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>

namespace ravlo {

QColor cell_qcolor(CellColour colour)
{
    return colour == CellColour::red ? QColor(255, 10, 10) : QColor(0, 255, 0);
}

ColourButton::ColourButton(QWidget* parent) : QPushButton(parent), fill_(cell_qcolor(CellColour::green))
{
    // Otherwise, inside a dialog, the button would become the default on gaining focus and Enter
    // would click it.
    setAutoDefault(false);
}

void ColourButton::set_fill(const QColor& colour)
{
    if (colour == fill_) return;
    fill_ = colour;
    update();
}

void ColourButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect area = rect();
    painter.fillRect(area, fill_);

    // A plain 3D edge: raised at rest, sunken while held down.
    const bool sunken = isDown() || isChecked();
    const QColor light = sunken ? QColor(64, 64, 64) : QColor(255, 255, 255);
    const QColor dark = sunken ? QColor(255, 255, 255) : QColor(64, 64, 64);
    painter.setPen(light);
    painter.drawLine(area.topLeft(), area.topRight());
    painter.drawLine(area.topLeft(), area.bottomLeft());
    painter.setPen(dark);
    // Drawn after the light edges, so the dark colour wins at the two corners they share.
    painter.drawLine(area.bottomLeft(), area.bottomRight());
    painter.drawLine(area.topRight(), area.bottomRight());

    QRect text_area = area.adjusted(2, 2, -2, -2);
    // Moves the caption with the press: at width 40 it spans 2 to 37 at rest and 3 to 38 when
    // sunken, still inside the edge at 39.
    if (sunken) text_area.translate(1, 1);
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    painter.setFont(font());
    painter.drawText(text_area, Qt::AlignCenter, text());

    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = area.adjusted(3, 3, -3, -3);
        focus.backgroundColor = fill_;
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

void ColourButton::mousePressEvent(QMouseEvent* event)
{
    // Emitted before the base class handles the press, so directly connected slots run before the
    // button goes down.
    Q_EMIT mouse_down(event->button());
    if (event->button() == Qt::LeftButton) {
        QPushButton::mousePressEvent(event);
    } else {
        // Accepting stops the press from passing on to the parent widget.
        event->accept();
    }
}

}  // namespace ravlo
