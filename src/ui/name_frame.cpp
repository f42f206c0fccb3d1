// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/name_frame.h"

#include <QPainter>
#include <QStyleOptionGroupBox>
#include <qdrawutil.h>

#include <algorithm>

namespace ravlo {
namespace {

// Far more characters than the frame's top edge can show; laying out a huge
// name in full on every repaint would only cost time.
constexpr qsizetype kShownChars = 200;
// Where the name starts on the top edge, and the gap it cuts into the line.
constexpr int kTitleLeft = 8;
constexpr int kTitleGap = 2;

QString shown_title(const QString& name)
{
    QString shown = name.left(kShownChars);
    if (!shown.isEmpty() && shown.back().isHighSurrogate()) shown.chop(1);
    return shown;
}

}  // namespace

NameFrame::NameFrame(const QString& name, QWidget* parent) : QGroupBox(parent)
{
    set_name(name);
}

void NameFrame::set_name(const QString& name)
{
    if (name == name_ && title() == name) return;
    name_ = name;
    shown_ = shown_title(name);
    setTitle(name);
    // A screen reader gets the whole name, ampersands and all.
    setAccessibleName(name);
}

void NameFrame::initStyleOption(QStyleOptionGroupBox* option) const
{
    QGroupBox::initStyleOption(option);
    // The style reads "&" as an access-key mark; "&&" draws one "&".
    option->text = QString(shown_).replace(QLatin1Char('&'), QStringLiteral("&&"));
}

void NameFrame::paintEvent(QPaintEvent*)
{
    // An etched frame with the name cut into its top edge, like the board's
    // cells drawn from the palette: the style's own group box is scaled from a
    // picture, which costs milliseconds at start-up.
    QPainter painter(this);
    const QFontMetrics metrics = fontMetrics();
    const int top = metrics.height() / 2;
    qDrawShadeRect(&painter, 0, top, width(), height() - top, palette(), true, 1, 0);
    if (shown_.isEmpty()) return;
    const int room = width() - 2 * kTitleLeft;
    const int text_width = std::min(metrics.horizontalAdvance(shown_), room);
    const QRect title(kTitleLeft, 0, text_width, metrics.height());
    painter.fillRect(title.adjusted(-kTitleGap, 0, kTitleGap, 0), palette().window());
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(title, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, shown_);
}

}  // namespace ravlo
