// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/fitted_label.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QPainter>

namespace ravlo {
namespace {

// A quarter of a Chinese character, which is one em wide: taken from the size of
// the face, never measured on a character, which a face without Chinese (the
// English one) would fetch from a fallback CJK face, megabytes and milliseconds at start-up.
qreal blank_width(const QFont& font) { return QFontInfo(font).pixelSize() / 4.0; }

}  // namespace

FittedLabel::FittedLabel(const QString& text, QWidget* parent) : QLabel(text, parent)
{
    // The blanks only place the words on screen; a screen reader gets the words.
    setAccessibleName(text.simplified());
}

qreal FittedLabel::natural_width() const
{
    const QFontMetricsF metrics(font());
    const qreal blank = blank_width(font());
    qreal natural = 0;
    for (QChar c : text()) natural += c == QLatin1Char(' ') ? blank : metrics.horizontalAdvance(c);
    return natural;
}

qreal FittedLabel::squeeze() const
{
    const qreal natural = natural_width();
    const auto glyphs = text().size() - text().count(QLatin1Char(' '));
    const int room = fit_width();
    if (natural <= room || glyphs == 0) return 0;
    return (room - natural) / static_cast<qreal>(glyphs);
}

qreal FittedLabel::painted_width() const
{
    const QFontMetricsF metrics(font());
    const qreal extra = squeeze();
    const qreal blank = blank_width(font());
    qreal x = 0;
    for (QChar c : text()) x += c == QLatin1Char(' ') ? blank : metrics.horizontalAdvance(c) + extra;
    return x;
}

void FittedLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    const QFontMetricsF metrics(font());
    const qreal extra = squeeze();
    const qreal baseline = (height() - metrics.height()) / 2 + metrics.ascent();
    const qreal blank = blank_width(font());
    qreal x = 0;
    for (QChar c : text()) {
        if (c == QLatin1Char(' ')) {
            x += blank;
            continue;
        }
        painter.drawText(QPointF(x, baseline), QString(c));
        x += metrics.horizontalAdvance(c) + extra;
    }
}

}  // namespace ravlo
