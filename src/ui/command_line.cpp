// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/command_line.h"

#include <QCommandLineParser>

#include <cstdio>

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

QString refusal(const QString& what)
{
    return QLatin1String(kProgram) + QLatin1String(": ") + what + QLatin1String(" Try '")
           + QLatin1String(kProgram) + QLatin1String(" --help'.\n");
}

}  // namespace

CommandLineAnswer read_command_line(const QStringList& arguments)
{
    QCommandLineParser parser;
    // Qt's options are single-dash words (-style, -platform); so are ours, in either form.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(
        QStringLiteral("A number-grid line game against the computer.\n"
                       "Without options it opens the game."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help"), QStringLiteral("?")},
                                  QStringLiteral("Show this help and exit."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Show the version and exit."));
    parser.addOption(help);
    parser.addOption(version);
    for (const char* name : kQtOptionsWithValue) add_hidden(parser, name, true);
    for (const char* name : kQtFlags) add_hidden(parser, name, false);

    CommandLineAnswer answer;
    if (!parser.parse(arguments)) {
        answer.exit_status = 2;
        answer.err = refusal(parser.errorText());
    } else if (!parser.positionalArguments().isEmpty()) {
        answer.exit_status = 2;
        answer.err = refusal(QStringLiteral("Unexpected argument '%1'.")
                                 .arg(parser.positionalArguments().constFirst()));
    } else if (parser.isSet(help)) {
        answer.exit_status = 0;
        // Qt's usage line names the program by its path, or not at all before the
        // application object exists; the game's name is the one to type.
        const QString text = parser.helpText();
        answer.out = QLatin1String("Usage: ") + QLatin1String(kProgram) + QLatin1String(" [options]")
                     + text.mid(text.indexOf(QLatin1Char('\n')))
                     + QStringLiteral("\nQt's own options work as well, for example -style NAME,\n"
                                      "-platform NAME and -reverse.\n");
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
