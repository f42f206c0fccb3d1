// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The application's style: the platform's own, except that the pictures Qt
// asks for while it builds widgets (the menu bar's overflow arrow) are loaded
// when they are first drawn, not at start-up. Loading the first picture loads
// every image plug-in, and the arrow is seldom if ever shown. And the menu bar
// has one height everywhere, so the main window's client area, and every text
// in it, sits on the same pixels on every platform at any scale.

#include <QProxyStyle>

namespace ravlo {

class GameStyle : public QProxyStyle {
    Q_OBJECT
public:
    QIcon standardIcon(StandardPixmap which, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
    // The menu bar is as high on every platform: a line of text and five pixels.
    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
    int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
                  QStyleHintReturn* returned = nullptr) const override;
    // The called-number lists' frame keeps its four lines at 125 % and 150 % (see list_frame.h).
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override;
};

}  // namespace ravlo
