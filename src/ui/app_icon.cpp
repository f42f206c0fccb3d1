#include "ui/app_icon.h"

namespace ravlo {

QIcon app_icon()
{
    static const QIcon icon = [] {
        QIcon built;
        for (int size : {16, 24, 32, 48, 64, 128, 256}) {
            built.addFile(QStringLiteral(":/icons/ravlo-%1.png").arg(size), QSize(size, size));
        }
        return built;
    }();
    return icon;
}

}  // namespace ravlo
