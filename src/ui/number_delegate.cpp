// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/number_delegate.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QTextLayout>
#include <QtMath>

namespace ravlo {

void NumberDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QString text = index.data().toString();
    auto found = laid_out_.find(text);
    if (found == laid_out_.end()) {
        QStaticText laid(text);
        laid.setTextFormat(Qt::PlainText);
        laid.prepare(QTransform(), option.font);
        found = laid_out_.insert(text, laid);
    }
    // The item view's own text margin, so the numbers stay where they were.
    constexpr int kMargin = 3;
    painter->save();
    const bool selected = option.state & QStyle::State_Selected;
    if (selected) {
        // The selection as the style draws it, in the active or inactive colours.
        const QStyle* style = option.widget ? option.widget->style() : QApplication::style();
        style->drawPrimitive(QStyle::PE_PanelItemViewItem, &option, painter, option.widget);
    }
    const QPalette::ColorGroup group = option.state & QStyle::State_Active ? QPalette::Active : QPalette::Inactive;
    painter->setFont(option.font);
    painter->setPen(selected ? option.palette.color(group, QPalette::HighlightedText) : option.palette.color(QPalette::Text));
    const qreal top = option.rect.top() + (option.rect.height() - found->size().height()) / 2;
    painter->drawStaticText(QPointF(option.rect.left() + kMargin, top), *found);
    painter->restore();
}

QSize NumberDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    // As Qt's common styles lay a line of text out: Windows' style adds two
    // pixels a row, and its lists would scroll a number or two sooner.
    QTextLayout layout(index.data().toString(), option.font);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    size.setHeight(qCeil(line.height()));
    return size;
}

}  // namespace ravlo
