// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/command_line.h"

#include <QCommandLineParser>

#include <cstdio>

#include "ui/language.h"
#include "ui/version.h"

namespace ravlo {

namespace {

constexpr char kProgram[] = "ravlo";

// What QGuiApplication, QApplication and the X11 plug-in take from the command
// line. They are only let through here; QApplication reads them itself.
const char* const kQtOptionsWithValue[] = {
    "platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry",
    "geometry", "qwindowtitle", "title", "qwindowicon", "icon", "session",
    "display", "name", "visual", "style", "stylesheet", "qmljsdebugger",
};
const char* const kQtFlags[] = {"reverse", "widgetcount", "sync", "nograb", "dograb", "testability"};

void add_hidden(QCommandLineParser& parser, const char* name, bool takes_value)
{
    QCommandLineOption option(QString::fromLatin1(name));
    if (takes_value) option.setValueName(QStringLiteral("value"));
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
}

// The command line's words are English at the source: a terminal in the C locale reads them.
QString words(const char* source) { return translate("CommandLine", source); }

QString refusal(const QString& what)
{
    //: %1 says what is wrong, %2 is the program's name.
    return QLatin1String(kProgram) + QLatin1String(": ")
           + words(QT_TRANSLATE_NOOP("CommandLine", "%1 Try '%2 --help'.")).arg(what, QLatin1String(kProgram))
           + QLatin1Char('\n');
}

// Qt's own parse errors are English whatever the language; the game says them in its own words.
QString parse_error(const QCommandLineParser& parser)
{
    if (!parser.unknownOptionNames().isEmpty()) {
        //: On the terminal, before "Try ... --help": %1 is the option as typed.
        return words(QT_TRANSLATE_NOOP("CommandLine", "Unknown option '%1'."))
            .arg(parser.unknownOptionNames().constFirst());
    }
    // The only other error is an option of Qt's without its value; Qt quotes the option.
    //: On the terminal: %1 is one of Qt's own options that takes a value (such as -style), given without it.
    return words(QT_TRANSLATE_NOOP("CommandLine", "Missing value after '%1'."))
        .arg(parser.errorText().section(QLatin1Char('\''), 1, 1));
}

QString help_text()
{
    const QString options[][2] = {
        {QStringLiteral("-h, --help, -?"), words(QT_TRANSLATE_NOOP("CommandLine", "Show this help and exit."))},
        {QStringLiteral("-v, --version"), words(QT_TRANSLATE_NOOP("CommandLine", "Show the version and exit."))},
    };
    //: The first line of --help; %1 is the program's name.
    QString text = words(QT_TRANSLATE_NOOP("CommandLine", "Usage: %1 [options]")).arg(QLatin1String(kProgram));
    text += QLatin1Char('\n')
            //: Under the usage line of --help: what the game is, in the words of its
            //: desktop entry. A terminal line holds about 80 characters.
            + words(QT_TRANSLATE_NOOP("CommandLine",
                                      "A number-grid line game against the computer.\n"
                                      "Without options it opens the game."))
            + QLatin1String("\n\n") + words(QT_TRANSLATE_NOOP("CommandLine", "Options:")) + QLatin1Char('\n');
    for (const auto& [names, what] : options) text += QLatin1String("  ") + names.leftJustified(16) + what + QLatin1Char('\n');
    text += QLatin1Char('\n')
            //: The last lines of --help: keep the options (-style NAME, -platform NAME, -reverse) as they are.
            + words(QT_TRANSLATE_NOOP("CommandLine",
                                      "Qt's own options work as well, for example -style NAME,\n"
                                      "-platform NAME and -reverse."))
            + QLatin1Char('\n');
    return text;
}

}  // namespace

CommandLineAnswer read_command_line(const QStringList& arguments)
{
    QCommandLineParser parser;
    // Qt's options are single-dash words (-style, -platform); so are ours, in either form.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help"), QStringLiteral("?")});
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    parser.addOption(help);
    parser.addOption(version);
    for (const char* name : kQtOptionsWithValue) add_hidden(parser, name, true);
    for (const char* name : kQtFlags) add_hidden(parser, name, false);

    CommandLineAnswer answer;
    if (!parser.parse(arguments)) {
        answer.exit_status = 2;
        answer.err = refusal(parse_error(parser));
    } else if (!parser.positionalArguments().isEmpty()) {
        answer.exit_status = 2;
        //: On the terminal: %1 is a word given on the command line that is no option.
        answer.err = refusal(words(QT_TRANSLATE_NOOP("CommandLine", "Unexpected argument '%1'."))
                                 .arg(parser.positionalArguments().constFirst()));
    } else if (parser.isSet(help)) {
        answer.exit_status = 0;
        answer.out = help_text();
    } else if (parser.isSet(version)) {
        answer.exit_status = 0;
        answer.out = QLatin1String(kProgram) + QLatin1Char(' ') + QLatin1String(kVersion)
                     + QLatin1Char('\n');
    }
    return answer;
}

std::optional<int> answer_command_line(int argc, char* argv[])
{
    if (argc <= 1) return std::nullopt;
    QStringList arguments;
    arguments.reserve(argc);
    for (int i = 0; i < argc; ++i) arguments.append(QString::fromLocal8Bit(argv[i]));
    const CommandLineAnswer answer = read_command_line(arguments);
    if (!answer.out.isEmpty()) std::fputs(answer.out.toLocal8Bit().constData(), stdout);
    if (!answer.err.isEmpty()) std::fputs(answer.err.toLocal8Bit().constData(), stderr);
    return answer.exit_status;
}

}  // namespace ravlo
