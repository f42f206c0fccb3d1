// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <optional>

namespace ravlo {
namespace {

std::optional<Language> installed_language;

// A POSIX name ("zh_TW.UTF-8@x") or a BCP 47 tag, reduced to its tag.
QString tag_of(QString name)
{
    name = name.section(QLatin1Char('@'), 0, 0).section(QLatin1Char('.'), 0, 0);
    name.replace(QLatin1Char('_'), QLatin1Char('-'));
    return name;
}

bool is_c_locale(const QString& tag)
{
    return tag.isEmpty() || tag == QLatin1String("C") || tag == QLatin1String("POSIX");
}

std::optional<Language> match(const QString& tag)
{
    if (is_c_locale(tag)) return std::nullopt;
    // QLocale fills in the script a bare or region-only tag implies (zh → Hans, zh-TW → Hant).
    const QLocale locale(tag);
    const QString language = tag.section(QLatin1Char('-'), 0, 0).toLower();
    if (language == QLatin1String("zh") && locale.language() == QLocale::Chinese) {
        return locale.script() == QLocale::TraditionalChineseScript ? Language::original : Language::simplified;
    }
    if (language == QLatin1String("en")) return Language::english;
    return std::nullopt;
}

// Where a translation's words live: built into the program from translations/ravlo_<code>.ts.
QString game_words(Language language)
{
    const QString code = translation_code(language);
    return code.isEmpty() ? QString() : QStringLiteral(":/i18n/ravlo_") + code + QStringLiteral(".qm");
}

// Qt's own words (a text box's context menu, for one); its source words are English.
QString qt_words(Language language)
{
    switch (language) {
    case Language::original: return QStringLiteral("qtbase_zh_TW");
    case Language::simplified: return QStringLiteral("qtbase_zh_CN");
    case Language::english: break;
    }
    return {};
}

}  // namespace

QString translation_code(Language language)
{
    switch (language) {
    case Language::simplified: return QStringLiteral("zh_CN");
    case Language::english: return QStringLiteral("en");
    case Language::original: break;
    }
    return {};
}

Language language_for(const QStringList& ui_languages)
{
    bool only_c = true;
    for (const QString& name : ui_languages) {
        const QString tag = tag_of(name);
        if (const auto language = match(tag)) return *language;
        only_c = only_c && is_c_locale(tag);
    }
    // English is read by more of the players the list names than Chinese.
    return only_c ? Language::original : Language::english;
}

Language desktop_language()
{
    return language_for(QLocale::system().uiLanguages());
}

void install_language(Language language)
{
    installed_language = language;
    // Kept for the whole run: the application only points at them.
    static QTranslator game;
    static QTranslator qt;
    if (const QString words = game_words(language); !words.isEmpty() && game.load(words)) {
        QCoreApplication::installTranslator(&game);
    }
    const QString qt_file = qt_words(language);
    if (!qt_file.isEmpty() && qt.load(qt_file, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(&qt);
    }
}

Language current_language()
{
    return installed_language ? *installed_language : desktop_language();
}

QString translate(const char* context, const char* source, const char* disambiguation)
{
    if (QCoreApplication::instance()) return QCoreApplication::translate(context, source, disambiguation);
    static const QTranslator* const words = [] {
        auto* translator = new QTranslator;
        const QString file = game_words(desktop_language());
        if (!file.isEmpty()) (void)translator->load(file);
        return translator;
    }();
    const QString text = words->translate(context, source, disambiguation);
    return text.isEmpty() ? QString::fromUtf8(source) : text;
}

}  // namespace ravlo
