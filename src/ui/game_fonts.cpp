#include "ui/game_fonts.h"

namespace ravlo {

QString ming_family() { return QStringLiteral("新細明體"); }

void install_ming_substitution()
{
    static const bool installed = [] {
        QFont::insertSubstitution(ming_family(), QStringLiteral("AR PL UMing TW"));
        return true;
    }();
    (void)installed;
}

const QFont& window_font()
{
    static const QFont font(ming_family(), 9);
    return font;
}

const QFont& label_font()
{
    static const QFont font(ming_family(), 9, QFont::Bold);
    return font;
}

const QFont& list_font()
{
    static const QFont font = [] {
        QFont built(ming_family());
        built.setPointSizeF(8.25);
        return built;
    }();
    return font;
}

}  // namespace ravlo
