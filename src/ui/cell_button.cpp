// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/cell_button.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "ui/cell_accessible.h"
#include "ui/cell_colours.h"
#include "ui/game_fonts.h"
#include "ui/language.h"

namespace ravlo {

CellButton::CellButton(QWidget* parent) : QPushButton(parent), colour_(0, 255, 0)
{
    install_cell_accessibility();
    setFocusPolicy(Qt::NoFocus);
    setAutoDefault(false);
    // Every pixel is ours: Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void CellButton::set_colour(const QColor& colour)
{
    if (colour == colour_) return;
    const bool was_crossed = is_crossed();
    colour_ = colour;
    update();
    if (is_crossed() != was_crossed) announce(true);
}

bool CellButton::is_crossed() const { return colour_ == cell_qcolor(CellColour::red); }

void CellButton::set_place(CellRole role, int index)
{
    role_ = role;
    index_ = index;
}

void CellButton::set_cover(CellButton* cover)
{
    partner_ = cover;
    if (cover) cover->partner_ = this;
}

bool CellButton::is_covered() const
{
    // Not yet shown counts as shown: only a cover hidden on purpose lets the number out.
    return role_ == CellRole::computer && (!partner_ || !partner_->isHidden());
}

void CellButton::press_from_assistive(Qt::MouseButton button)
{
    // Not inside the assistive technology's request: a press can open a modal
    // box, and the request would wait for it to close.
    QMetaObject::invokeMethod(
        this, [this, button] { if (pickable_ && !behind_modal()) Q_EMIT pressed_with(button); },
        Qt::QueuedConnection);
}

bool CellButton::behind_modal() const
{
    const QWidget* modal = QApplication::activeModalWidget();
    return modal && modal != window();
}

void CellButton::setVisible(bool visible)
{
    const bool was_hidden = isHidden();
    QPushButton::setVisible(visible);
    if (role_ == CellRole::cover && partner_ && isHidden() != was_hidden) partner_->announce(false);
}

void CellButton::announce(bool state) const
{
    if (!QAccessible::isActive()) return;
    auto* self = const_cast<CellButton*>(this);
    if (state) {
        QAccessible::State changed;
        changed.checked = true;
        QAccessibleStateChangeEvent state_event(self, changed);
        QAccessible::updateAccessibility(&state_event);
    }
    QAccessibleEvent name_event(self, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&name_event);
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
    // black and dark grey shadow bottom-right. One-pixel fills, not lines:
    // stroking costs several times as much.
    QPainter painter(this);
    const int w = width();
    const int h = height();
    painter.fillRect(rect(), colour_);
    painter.fillRect(0, 0, w - 1, 1, Qt::white);
    painter.fillRect(0, 0, 1, h - 1, Qt::white);
    painter.fillRect(0, h - 1, w, 1, Qt::black);
    painter.fillRect(w - 1, 0, 1, h, Qt::black);
    const QColor shadow(128, 128, 128);
    painter.fillRect(1, h - 2, w - 2, 1, shadow);
    painter.fillRect(w - 2, 1, 1, h - 2, shadow);
    if (text().isEmpty()) return;
    painter.setPen(Qt::black);
    // On red, the Simplified face's soft strokes (its outlines are not snapped
    // to the pixels as Liberation Sans's are) blend into the red and read as
    // dark red: there a number is drawn twice over, which darkens each
    // half-covered pixel and keeps the smooth shapes. A cover's "?" is no
    // number: it is a small caption, as the about window's square is.
    const bool small_caption = role_ == CellRole::cover || role_ == CellRole::plain;
    const bool darken = colour_ == cell_qcolor(CellColour::red) && !small_caption
                        && current_language() == Language::simplified;
    const QFont drawn = small_caption ? small_caption_font(font()) : font();
    painter.setFont(drawn);
    // The caption is laid out once per text and font, not at every paint.
    if (caption_.text() != text() || caption_font_ != drawn) {
        caption_.setText(text());
        caption_.setTextFormat(Qt::PlainText);
        caption_.prepare(QTransform(), drawn);
        caption_font_ = drawn;
    }
    const QPointF centre = QRectF(rect().adjusted(1, 1, -2, -2)).center();
    const QSizeF size = caption_.size();
    const QPointF corner(centre.x() - size.width() / 2, centre.y() - size.height() / 2);
    painter.drawStaticText(corner, caption_);
    if (darken) painter.drawStaticText(corner, caption_);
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
