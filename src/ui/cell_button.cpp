#include "ui/cell_button.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace ravlo {

CellButton::CellButton(QWidget* parent) : QPushButton(parent), colour_(0, 255, 0)
{
    setFocusPolicy(Qt::NoFocus);
    setAutoDefault(false);
    // Every pixel is ours: Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void CellButton::set_colour(const QColor& colour)
{
    if (colour == colour_) return;
    colour_ = colour;
    update();
}

void CellButton::set_bold(bool bold)
{
    if (font().bold() == bold) return;
    QFont changed = font();
    changed.setBold(bold);
    setFont(changed);
}

void CellButton::paintEvent(QPaintEvent*)
{
    // A raised bevel in the button's own colour: white light edge top-left,
    // black and dark grey shadow bottom-right.
    QPainter painter(this);
    const QRect all = rect();
    painter.fillRect(all, colour_);
    const int right = all.right();
    const int bottom = all.bottom();
    painter.setPen(Qt::white);
    painter.drawLine(0, 0, right - 1, 0);
    painter.drawLine(0, 0, 0, bottom - 1);
    painter.setPen(Qt::black);
    painter.drawLine(0, bottom, right, bottom);
    painter.drawLine(right, 0, right, bottom);
    painter.setPen(QColor(128, 128, 128));
    painter.drawLine(1, bottom - 1, right - 1, bottom - 1);
    painter.drawLine(right - 1, 1, right - 1, bottom - 1);
    if (text().isEmpty()) return;
    painter.setPen(Qt::black);
    painter.setFont(font());
    painter.drawText(all.adjusted(1, 1, -2, -2), Qt::AlignCenter | Qt::TextSingleLine, text());
}

void CellButton::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    if (pickable_) Q_EMIT pressed_with(event->button());
}

void CellButton::mouseReleaseEvent(QMouseEvent* event) { event->accept(); }

// Widgets get no press for the second press of a double click, only this event:
// it is that press.
void CellButton::mouseDoubleClickEvent(QMouseEvent* event) { mousePressEvent(event); }

void CellButton::keyPressEvent(QKeyEvent* event) { event->ignore(); }

}  // namespace ravlo
