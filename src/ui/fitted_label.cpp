// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/fitted_label.h"

#include <QFontMetricsF>
#include <QPainter>

namespace ravlo {
namespace {

qreal blank_width(const QFontMetricsF& metrics) { return metrics.horizontalAdvance(QChar(0x5F97)) / 4; }

}  // namespace

FittedLabel::FittedLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {}

qreal FittedLabel::squeeze() const
{
    const QFontMetricsF metrics(font());
    qreal natural = 0;
    int glyphs = 0;
    for (QChar c : text()) {
        if (c == QLatin1Char(' ')) {
            natural += blank_width(metrics);
        } else {
            natural += metrics.horizontalAdvance(c);
            ++glyphs;
        }
    }
    const int room = fit_width_ >= 0 ? fit_width_ : width();
    if (natural <= room || glyphs == 0) return 0;
    return (room - natural) / glyphs;
}

void FittedLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    const QFontMetricsF metrics(font());
    const qreal extra = squeeze();
    const qreal baseline = (height() - metrics.height()) / 2 + metrics.ascent();
    qreal x = 0;
    for (QChar c : text()) {
        if (c == QLatin1Char(' ')) {
            x += blank_width(metrics);
            continue;
        }
        painter.drawText(QPointF(x, baseline), QString(c));
        x += metrics.horizontalAdvance(c) + extra;
    }
}

}  // namespace ravlo
