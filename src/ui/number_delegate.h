// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Draws the called numbers of the two lists from a layout kept per number,
// instead of laying the text out again at every paint.

#include <QHash>
#include <QStaticText>
#include <QStyledItemDelegate>

namespace ravlo {

class NumberDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // A row is one line of the list's font high, whatever the platform's style.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    mutable QHash<QString, QStaticText> laid_out_;
};

}  // namespace ravlo
