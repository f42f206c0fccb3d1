#include "ui/app_icon.h"

// The pictures are compiled into a static library, whose resource table the
// linker drops unless something names it: register it by hand.
static void register_icon_resources()
{
    Q_INIT_RESOURCE(ravlo);
}

namespace ravlo {

QIcon app_icon()
{
    static const QIcon icon = [] {
        register_icon_resources();
        QIcon built;
        // Title bars and task switchers want small pictures; every size added
        // here is decoded at start-up, and the 256 one alone costs milliseconds.
        for (int size : {16, 24, 32, 48}) {
            built.addFile(QStringLiteral(":/icons/ravlo-%1.png").arg(size), QSize(size, size));
        }
        return built;
    }();
    return icon;
}

}  // namespace ravlo
