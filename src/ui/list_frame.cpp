// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/list_frame.h"

#include <QImage>
#include <QPainter>
#include <QStyleOption>

#include <cmath>

namespace ravlo {
namespace {

// The colours of the frame's four sides as `base` draws them at one pixel per
// pixel: its top, left, bottom and right lines, read in the middle of each.
struct SideColours {
    QColor top, left, bottom, right;
};

SideColours colours_at_one(const QStyle* base, const QStyleOption* option, const QWidget* widget)
{
    constexpr int kSide = 9;
    QImage image(kSide, kSide, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(1.0);
    image.fill(option->palette.base().color());
    QPainter painter(&image);
    // A copy: every option the frame has, on a small rectangle at the origin.
    QStyleOptionFrame frame;
    if (const auto* given = qstyleoption_cast<const QStyleOptionFrame*>(option)) frame = *given;
    else static_cast<QStyleOption&>(frame) = *option;
    frame.rect = QRect(0, 0, kSide, kSide);
    base->drawPrimitive(QStyle::PE_Frame, &frame, &painter, widget);
    painter.end();
    const int middle = kSide / 2;
    return {image.pixelColor(middle, 0), image.pixelColor(0, middle), image.pixelColor(middle, kSide - 1),
            image.pixelColor(kSide - 1, middle)};
}

}  // namespace

bool at_fractional_scale(const QPainter* painter)
{
    const qreal scale = painter->deviceTransform().m11();
    return std::abs(scale - std::round(scale)) > 0.01;
}

void draw_whole_pixel_frame(const QStyle* base, const QStyleOption* option, QPainter* painter,
                            const QWidget* widget)
{
    const SideColours colours = colours_at_one(base, option, widget);
    const QTransform to_device = painter->deviceTransform();
    const qreal scale = to_device.m11();
    // The rectangle's edges on the device, rounded to whole pixels, and the lines inside them.
    const QRectF on_device = to_device.mapRect(QRectF(option->rect));
    const int left = qRound(on_device.left()), top = qRound(on_device.top());
    const int right = qRound(on_device.right()), bottom = qRound(on_device.bottom());
    const int width = std::max(1, static_cast<int>(std::floor(scale)));
    painter->save();
    // Each fill is given in device pixels, mapped back through the painter's transform.
    const QTransform back = to_device.inverted();
    painter->setRenderHint(QPainter::Antialiasing, false);
    const auto fill = [&](int x, int y, int w, int h, const QColor& colour) {
        painter->fillRect(back.mapRect(QRectF(x, y, w, h)), colour);
    };
    fill(left, top, right - left, width, colours.top);
    fill(left, top, width, bottom - top, colours.left);
    fill(left, bottom - width, right - left, width, colours.bottom);
    fill(right - width, top, width, bottom - top, colours.right);
    painter->restore();
}

}  // namespace ravlo
