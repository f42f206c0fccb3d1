// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/game_fonts.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QStringList>

namespace ravlo {
namespace {

// The family name the texts were laid out for; install_ming_substitution() maps it to an installed face.
QString ming_family() { return QStringLiteral("新細明體"); }

struct MingFace {
    QString family;
    bool installed = false;
};

const MingFace& ming_face()
{
    // Naming a face that is installed spares every font load a failed lookup and an
    // eager search for fallback faces, once per script: milliseconds at start-up.
    static const MingFace face = [] {
        install_ming_substitution();
        QStringList candidates{ming_family()};
        candidates += QFont::substitutes(ming_family());
        const QStringList installed = QFontDatabase::families();
        for (const QString& candidate : candidates) {
            if (installed.contains(candidate, Qt::CaseInsensitive)) return MingFace{candidate, true};
        }
        // Known only by another name (or not at all): Qt's own matching decides.
        return MingFace{ming_family(), false};
    }();
    return face;
}

QFont ming_font(qreal points, QFont::Weight weight)
{
    const MingFace& face = ming_face();
    QFont font(face.family);
    font.setPointSizeF(points);
    font.setWeight(weight);
    if (face.installed && ming_bitmaps_wanted()) font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

}  // namespace

void install_ming_substitution()
{
    static const bool installed = [] {
        QFont::insertSubstitution(ming_family(), QStringLiteral("AR PL UMing TW"));
        return true;
    }();
    (void)installed;
}

bool ming_bitmaps_wanted()
{
    // The Ming faces carry hand-drawn bitmaps for the game's small sizes; drawn
    // unsmoothed they are the crisp text the windows were laid out with, and no
    // outline has to be hinted at start-up. A scaled screen has no such bitmaps.
    return !qGuiApp || qGuiApp->devicePixelRatio() <= 1.0;
}

const QFont& window_font()
{
    static const QFont font = ming_font(9, QFont::Normal);
    return font;
}

const QFont& label_font()
{
    static const QFont font = ming_font(9, QFont::Bold);
    return font;
}

const QFont& list_font()
{
    static const QFont font = ming_font(8.25, QFont::Normal);
    return font;
}

}  // namespace ravlo
