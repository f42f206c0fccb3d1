// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/fixed_window.h"

#include <QDialog>
#include <QLabel>

#include "ui/app_icon.h"
#include "ui/place.h"

namespace ravlo {

void make_fixed_window(QDialog* window, int left, int top, int width, int height)
{
    // Replaces every window flag the dialog had, so Qt::Dialog has to be named again here. Qt
    // hides a visible window when its flags change, so call this before the dialog is shown.
    window->setWindowFlags(Qt::Dialog | kFixedWindowHints);
    window->setWindowIcon(app_icon());
    window->setFixedSize(px(width), px(height));
    window->move(px(left), px(top));
}

QLabel* add_icon_image(QWidget* window)
{
    auto* image = place(new QLabel(window), "Image1", twips_rect(240, 240, 480, 480));
    image->setPixmap(app_icon().pixmap(32, 32));
    return image;
}

QLabel* add_text(QWidget* window, const char* name, const QString& text, const QRect& where, Qt::Alignment alignment)
{
    auto* label = place(new QLabel(text, window), name, where);
    // `alignment` carries only the horizontal part; a vertical flag passed in would be combined
    // with AlignTop.
    label->setAlignment(alignment | Qt::AlignTop);
    label->setWordWrap(true);
    return label;
}

}  // namespace ravlo
