// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/game_fonts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QStringList>
#include <QSysInfo>

#include <optional>
#include <vector>

#include "ui/language.h"

namespace ravlo {
namespace {

// The family name the texts were laid out for; install_ming_substitution() maps it to an installed face.
QString ming_family() { return QStringLiteral("新細明體"); }

// The Simplified Chinese face the game carries in its resources.
QString simplified_family() { return QStringLiteral("Ravlo Sans SC"); }

// Adds the faces compiled in for a language; only Simplified Chinese has any,
// so the other languages' start-up does not read them. The web build has none:
// its page brings them as files in the faces' folder, for that language only.
void add_compiled_in_faces(Language language)
{
    if (language != Language::simplified) return;
    for (const char* file : {":/faces/RavloSansSC-Regular.otf", ":/faces/RavloSansSC-Bold.otf"})
        QFontDatabase::addApplicationFont(QString::fromLatin1(file));
}

struct GameFace {
    QString family;
    bool bitmaps = false;  // carries bitmaps for the game's sizes (the Ming faces)
};

// The faces each language is drawn in, best first.
std::vector<GameFace> wanted_faces(Language language)
{
    switch (language) {
    case Language::simplified:
        // Ravlo Sans SC: Noto Sans CJK SC with a line of 1.10 em, compiled in
        // (tools/derive_face.py). Mainland glyph forms, ，。、 low at the left of
        // their cell, one design for digits and Latin letters, and strokes dark enough
        // at 12 px; a mainland reader picked it over Song, Hei and bitmap faces, each
        // drawn in these windows. Noto's own line, 17 px at 12 px, would not fit them.
        // Without it, the mainland Song face (named in Chinese by fontconfig under a
        // Chinese locale), then the Ming face, keep the Chinese in one face.
        return {{simplified_family(), false}, {QStringLiteral("AR PL SungtiL GB"), false},
                {QStringLiteral("文鼎ＰＬ简报宋"), false}, {QStringLiteral("AR PL UMing CN"), true}};
    case Language::english:
        // Latin letters at 9 pt read better in a hinted sans face; this one is
        // narrow and short enough for the lines the Ming texts were given.
        // Arial, on Windows, has the same widths as Liberation Sans. No wider
        // face is named: where neither is installed, the Liberation Sans that
        // came with the game (the web page's) must win over one that is.
        return {{QStringLiteral("Liberation Sans"), false}, {QStringLiteral("Arial"), false}};
    case Language::original: break;
    }
    // Windows may list the Ming face by its Latin name.
    std::vector<GameFace> faces{{ming_family(), true}, {QStringLiteral("PMingLiU"), true}};
    for (const QString& substitute : QFont::substitutes(ming_family())) faces.push_back({substitute, true});
    return faces;
}

// The faces that come with the game where the system has none of its own
// (Windows): a folder beside the program. A Linux install has no such folder.
QString bundled_faces_folder()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/fonts");
}

std::optional<GameFace> first_installed(const std::vector<GameFace>& candidates)
{
    const QStringList installed = QFontDatabase::families();
    for (const GameFace& candidate : candidates) {
        if (installed.contains(candidate.family, Qt::CaseInsensitive)) return candidate;
    }
    return std::nullopt;
}

const GameFace& game_face()
{
    // Naming a face that is installed spares every font load a failed lookup and an
    // eager search for fallback faces, once per script: milliseconds at start-up.
    static const GameFace face = [] {
        install_ming_substitution();
        const Language language = current_language();
        add_compiled_in_faces(language);
        const std::vector<GameFace> wanted = wanted_faces(language);
        if (const auto face = first_installed(wanted)) return *face;
        // None on the system: the faces that came with the game, where they did.
        if (add_bundled_faces(bundled_faces_folder()) > 0) {
            if (const auto face = first_installed(wanted)) return *face;
        }
        // Known only by another name (or not at all): Qt's own matching decides.
        return GameFace{ming_family(), false};
    }();
    return face;
}

QFont game_font(qreal points, QFont::Weight weight)
{
    const GameFace& face = game_face();
    QFont font(face.family);
    font.setPointSizeF(points);
    font.setWeight(weight);
    if (face.bitmaps && ming_bitmaps_wanted()) font.setStyleStrategy(QFont::NoAntialias);
    // Hinted up and down only, as Linux's fontconfig draws every face: letters
    // keep their design widths, and a bold bitmap its width. FreeType on Windows
    // would hint fully, rounding each letter to whole pixels: "Computer" in 9 pt
    // Arial would need 54 px of its button's 53, and the Ming face's bold digits
    // would stand a pixel apart.
    font.setHintingPreference(QFont::PreferVerticalHinting);
    return font;
}

}  // namespace

int add_bundled_faces(const QString& folder)
{
    int added = 0;
    const QDir dir(folder);
    for (const QString& file : dir.entryList(QDir::Files, QDir::Name)) {
        if (QFontDatabase::addApplicationFont(dir.filePath(file)) >= 0) ++added;
    }
    return added;
}

void install_ming_substitution()
{
    static const bool installed = [] {
        QFont::insertSubstitution(ming_family(), QStringLiteral("AR PL UMing TW"));
        return true;
    }();
    (void)installed;
}

QByteArray platform_request(const QByteArray& requested, bool on_windows)
{
    // Windows' own text drawing hints the Ming outlines instead of drawing their
    // bitmaps, breaks the digits of the smoothed faces, and follows the user's
    // smoothing setting: Qt's FreeType draws every face as on Linux.
    if (!on_windows) return requested;
    const QByteArray plugin = requested.split(':').constFirst().trimmed();
    if (!plugin.isEmpty() && plugin != "windows") return requested;
    if (requested.contains("fontengine=")) return requested;
    if (plugin.isEmpty()) return QByteArrayLiteral("windows:fontengine=freetype");
    return requested + (requested.contains(':') ? "," : ":") + "fontengine=freetype";
}

void choose_text_drawing()
{
    const QByteArray requested = qgetenv("QT_QPA_PLATFORM");
    const QByteArray wanted = platform_request(requested, QSysInfo::kernelType() == QLatin1String("winnt"));
    if (wanted != requested) qputenv("QT_QPA_PLATFORM", wanted);
}

bool ming_bitmaps_wanted()
{
    // The Ming faces carry hand-drawn bitmaps for the game's small sizes; drawn
    // unsmoothed they are the crisp text the windows were laid out with, and no
    // outline has to be hinted at start-up. A scaled screen has no such bitmaps.
    return !qGuiApp || qGuiApp->devicePixelRatio() <= 1.0;
}

QFont small_caption_font(const QFont& font)
{
    // At 11 and 12 px a smoothed stroke is a pixel wide or less and falls across
    // two, both grey, where the original's bitmaps are black: the digits and "?"
    // of a translation are drawn unsmoothed, hinted to whole black pixels as the
    // bitmaps are (FreeType draws them alike on every platform, with no greys to
    // blend). From 1.5 device pixels a pixel the smoothed strokes cover whole
    // pixels and are darker than the original's, smoothed there too.
    if (current_language() == Language::original) return font;
    if (qGuiApp && qGuiApp->devicePixelRatio() >= 1.5) return font;
    QFont unsmoothed = font;
    unsmoothed.setStyleStrategy(QFont::NoAntialias);
    return unsmoothed;
}

const QFont& window_font()
{
    static const QFont font = game_font(9, QFont::Normal);
    return font;
}

const QFont& label_font()
{
    static const QFont font = small_caption_font(game_font(9, QFont::Bold));
    return font;
}

const QFont& list_font()
{
    static const QFont font = small_caption_font(game_font(8.25, QFont::Normal));
    return font;
}

}  // namespace ravlo
