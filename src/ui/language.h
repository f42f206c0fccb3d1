// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The language the game speaks: picked once at start-up from the desktop's
// list of languages, before any window exists, and never asked or stored.

#include <QString>
#include <QStringList>

namespace ravlo {

enum class Language : unsigned char {
    original,    // Traditional Chinese, the source texts
    simplified,  // Simplified Chinese
    english,
};

// The code a translation goes by ("en", "zh_CN"), as in translations/ravlo_<code>.ts;
// empty for the original, whose words are the source texts.
QString translation_code(Language language);

// The first entry of `ui_languages` (BCP 47 or POSIX names, best first) that is
// Traditional Chinese, Simplified Chinese or English decides. With no match, the
// C/POSIX locale or an empty list gives the original and any other language English.
Language language_for(const QStringList& ui_languages);

// language_for() of the desktop's list (LANGUAGE, LC_ALL, LC_MESSAGES, LANG).
Language desktop_language();

// Installs the game's words and Qt's own for `language` into the application
// and makes it the language the fonts are chosen for. Call once, before any
// window or font is made.
void install_language(Language language);

// The language installed, or the desktop's when none has been installed yet.
Language current_language();

// The game's word for `source` in `context`, also before the application object
// exists (the command line is answered before that): the desktop's language then.
QString translate(const char* context, const char* source, const char* disambiguation = nullptr);

}  // namespace ravlo
