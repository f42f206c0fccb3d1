// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Placing a control on its window: the game's name for it (its objectName, by
// which tests and tools find it), its place in twips and its tooltip.

#include <QLatin1String>
#include <QRect>
#include <QString>

namespace ravlo {

template <typename Widget>
Widget* place(Widget* widget, const QString& name, const QRect& where, const QString& tip = QString())
{
    widget->setObjectName(name);
    widget->setGeometry(where);
    if (!tip.isEmpty()) widget->setToolTip(tip);
    return widget;
}

template <typename Widget>
Widget* place(Widget* widget, const char* name, const QRect& where, const QString& tip = QString())
{
    return place(widget, QString(QLatin1String(name)), where, tip);
}

}  // namespace ravlo
