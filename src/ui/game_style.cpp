// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/game_style.h"

#include <QAbstractItemView>
#include <QIconEngine>
#include <QPointer>

#include "ui/list_frame.h"

namespace ravlo {
namespace {

// A standard icon of the base style, fetched on first use.
class DeferredStandardIcon : public QIconEngine {
public:
    DeferredStandardIcon(QStyle* style, QStyle::StandardPixmap which) : style_(style), which_(which) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        return icon().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icon().availableSizes(mode, state);
    }
    // Asked when the icon is set; answering must not load it.
    bool isNull() override { return false; }
    QString key() const override { return QStringLiteral("ravlo-deferred-standard-icon"); }
    QIconEngine* clone() const override { return new DeferredStandardIcon(*this); }

private:
    QIcon& icon()
    {
        if (!loaded_) {
            loaded_ = true;
            if (style_) icon_ = style_->standardIcon(which_);
        }
        return icon_;
    }

    QPointer<QStyle> style_;
    QStyle::StandardPixmap which_;
    bool loaded_ = false;
    QIcon icon_;
};

}  // namespace

QIcon GameStyle::standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const
{
    if (which == SP_ToolBarHorizontalExtensionButton || which == SP_ToolBarVerticalExtensionButton) {
        return QIcon(new DeferredStandardIcon(baseStyle(), which));
    }
    return QProxyStyle::standardIcon(which, option, widget);
}

int GameStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    if (metric == PM_MenuBarVMargin || metric == PM_MenuBarPanelWidth) return 0;
    // The called-number lists keep a one-pixel frame, as on Linux: Windows'
    // style gives two, and every number would stand a pixel lower and further in.
    if (metric == PM_DefaultFrameWidth && qobject_cast<const QAbstractItemView*>(widget)) return 1;
    return QProxyStyle::pixelMetric(metric, option, widget);
}

void GameStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                              const QWidget* widget) const
{
    if (element == PE_Frame && qobject_cast<const QAbstractItemView*>(widget) && at_fractional_scale(painter)) {
        draw_whole_pixel_frame(baseStyle(), option, painter, widget);
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

int GameStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                         QStyleHintReturn* returned) const
{
    // Windows' style leaves a pixel between the menu bar and the client area, Linux's none.
    if (hint == SH_MainWindow_SpaceBelowMenuBar) return 0;
    return QProxyStyle::styleHint(hint, option, widget, returned);
}

QSize GameStyle::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                                  const QWidget* widget) const
{
    QSize result = QProxyStyle::sizeFromContents(type, option, size, widget);
    // Linux's style gives a menu bar item five pixels above and below its text;
    // Windows' gives one more, which at 125 % and 150 % put the client area half
    // a pixel lower and drew all its text on other pixels.
    if (type == CT_MenuBarItem && !size.isEmpty()) result.setHeight(size.height() + 5);
    return result;
}

}  // namespace ravlo
