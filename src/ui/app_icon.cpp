// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/app_icon.h"

#include <QImage>
#include <QPixmap>

#include "ui/app_icon_pixels.h"

namespace ravlo {

QIcon app_icon()
{
    // Raw pixels, not PNGs: decoding even one picture loads the image plug-ins,
    // which alone costs milliseconds at start-up.
    static const QIcon icon = [] {
        QIcon built;
        for (const IconPixels& picture : kIconPixels) {
            const QImage image(reinterpret_cast<const uchar*>(picture.argb), picture.size, picture.size,
                               picture.size * 4, QImage::Format_ARGB32_Premultiplied);
            built.addPixmap(QPixmap::fromImage(image));
        }
        return built;
    }();
    return icon;
}

}  // namespace ravlo
