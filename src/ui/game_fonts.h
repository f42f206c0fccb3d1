// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's fonts, resolved once for the language installed: the Ming face the
// Traditional-Chinese texts were laid out for, the game's own mainland sans face for Simplified
// Chinese, and a screen sans face for English.

#include <QByteArray>
#include <QFont>
#include <QString>

namespace ravlo {

// Makes the Ming family the windows ask for, "新細明體", resolve to the installed Ming font. Idempotent.
void install_ming_substitution();

// The fonts below name the language's face itself where the system has it, else
// its first installed substitute.
// Whether a Ming face draws its own bitmaps, unsmoothed:
// only where a pixel is a device pixel (no scaled screen).
bool ming_bitmaps_wanted();

// `font` as the small captions are drawn in it (the called numbers, the scores,
// the covers' "?" and the about window's square): in a translation on a screen of
// less than 1.5 device pixels a pixel, unsmoothed; otherwise `font` itself.
QFont small_caption_font(const QFont& font);

// Adds every font file in `folder` to the application's faces; returns how many
// files held a face. Files that are not fonts are passed over.
int add_bundled_faces(const QString& folder);

// The platform plug-in request (QT_QPA_PLATFORM, `requested`, may be empty) that
// draws the game's text with Qt's own FreeType on Windows, as Linux draws it:
// `requested` with fontengine=freetype added on Windows (`on_windows`) unless
// another plug-in or a font engine is named; unchanged elsewhere.
QByteArray platform_request(const QByteArray& requested, bool on_windows);

// Sets QT_QPA_PLATFORM to platform_request() for this system. Call before the
// application object exists.
void choose_text_drawing();

// Windows, buttons and frames: 9 pt.
const QFont& window_font();
// Score labels and the ":" between them: 9 pt bold, a small caption.
const QFont& label_font();
// The lists of called numbers: 8.25 pt, a small caption.
const QFont& list_font();

}  // namespace ravlo
