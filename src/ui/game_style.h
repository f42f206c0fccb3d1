// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The application's style: the platform's own, except that the pictures Qt
// asks for while it builds widgets (the menu bar's overflow arrow) are loaded
// when they are first drawn, not at start-up. Loading the first picture loads
// every image plug-in, and the arrow is seldom if ever shown.

#include <QProxyStyle>

namespace ravlo {

class GameStyle : public QProxyStyle {
    Q_OBJECT
public:
    QIcon standardIcon(StandardPixmap which, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};

}  // namespace ravlo
