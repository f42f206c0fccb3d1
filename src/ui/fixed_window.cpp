// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/fixed_window.h"

#include <QDialog>
#include <QLabel>

#include "ui/app_icon.h"

namespace ravlo {

void make_fixed_window(QDialog* window, int left, int top, int width, int height)
{
    window->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                           | Qt::WindowCloseButtonHint);
    window->setWindowIcon(app_icon());
    window->setFixedSize(px(width), px(height));
    window->move(px(left), px(top));
}

QLabel* add_icon_image(QWidget* window)
{
    auto* image = new QLabel(window);
    image->setObjectName(QStringLiteral("Image1"));
    image->setGeometry(twips_rect(240, 240, 480, 480));
    image->setPixmap(app_icon().pixmap(32, 32));
    return image;
}

}  // namespace ravlo
