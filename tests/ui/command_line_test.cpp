// SPDX-License-Identifier: GPL-3.0-or-later
// The command line: what each kind of argument list answers, read without an
// application object, and the version the running application reports.

#include <QApplication>
#include <QTest>

#include "ui/command_line.h"
#include "ui/start_up.h"

using namespace ravlo;

namespace {

// Passes argument lists to read_command_line() and checks the exit status, the standard output and
// the standard error text in its answer. The rows of answers_data() all go through answers(),
// where a missing exit status is turned into kStarts so that one integer column covers both
// starting and exiting. Two further tests look at the wording of the help text and at the version
// found on the application object after prepare_application() has run.
constexpr int kStarts = -1;  // the game starts: no exit status

}  // namespace

class CommandLineTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // An empty out or err is a demand too: answers() then requires that stream to be empty.
    void answers_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("out");  // must be in standard output
        QTest::addColumn<QString>("err");  // must be in the one line on standard error

        // The closing newline matters: answers() compares text that ends in one exactly, while
        // usage, which has none, need only occur somewhere in the output.
        const QString version = QStringLiteral("ravlo " RAVLO_PROJECT_VERSION "\n");
        const QString usage = QStringLiteral("Usage: ravlo [options]");
        QTest::newRow("nothing") << QStringList{} << kStarts << QString() << QString();
        QTest::newRow("--version") << QStringList{QStringLiteral("--version")} << 0 << version << QString();
        QTest::newRow("-v") << QStringList{QStringLiteral("-v")} << 0 << version << QString();
        QTest::newRow("--help") << QStringList{QStringLiteral("--help")} << 0 << usage << QString();
        QTest::newRow("-h") << QStringList{QStringLiteral("-h")} << 0 << usage << QString();
        QTest::newRow("-?") << QStringList{QStringLiteral("-?")} << 0 << usage << QString();
        // The version option stands first here, so the order of the arguments does not decide
        // which one is answered.
        QTest::newRow("help wins over version")
            << QStringList{QStringLiteral("--version"), QStringLiteral("--help")} << 0 << usage << QString();
        // Qt's options and their values pass to QApplication, in each spelling Qt reads.
        QTest::newRow("-style NAME") << QStringList{QStringLiteral("-style"), QStringLiteral("fusion")}
                                     << kStarts << QString() << QString();
        QTest::newRow("-style=NAME") << QStringList{QStringLiteral("-style=fusion")} << kStarts << QString()
                                     << QString();
        QTest::newRow("--platform NAME -reverse")
            << QStringList{QStringLiteral("--platform"), QStringLiteral("offscreen"), QStringLiteral("-reverse")}
            << kStarts << QString() << QString();
        QTest::newRow("session restore") << QStringList{QStringLiteral("-session"), QStringLiteral("1234_5")}
                                         << kStarts << QString() << QString();
        // "xcb" has to be consumed as the value of -platform; left over, it would count as an
        // unexpected argument and give status 2 instead of the version.
        QTest::newRow("Qt option then --version")
            << QStringList{QStringLiteral("-platform"), QStringLiteral("xcb"), QStringLiteral("--version")} << 0
            << version << QString();
        // A Qt option's value is not taken for a help request.
        QTest::newRow("-qwindowtitle --help")
            << QStringList{QStringLiteral("-qwindowtitle"), QStringLiteral("--help")} << kStarts << QString()
            << QString();
        QTest::newRow("unknown long") << QStringList{QStringLiteral("--bogus")} << 2 << QString()
                                      << QStringLiteral("ravlo: Unknown option 'bogus'.");
        QTest::newRow("unknown short") << QStringList{QStringLiteral("-x")} << 2 << QString()
                                       << QStringLiteral("'x'");
        // The error outranks the help request: status 2, and nothing on standard output.
        QTest::newRow("unknown beside --help")
            << QStringList{QStringLiteral("--help"), QStringLiteral("--bogus")} << 2 << QString()
            << QStringLiteral("'bogus'");
        QTest::newRow("argument") << QStringList{QStringLiteral("game.sav")} << 2 << QString()
                                  << QStringLiteral("Unexpected argument 'game.sav'");
        // Behind "--" even a Qt option is a plain argument, so the "-style" accepted in the rows
        // above is refused here.
        QTest::newRow("after --") << QStringList{QStringLiteral("--"), QStringLiteral("-style")} << 2 << QString()
                                  << QStringLiteral("'-style'");
        // Nothing follows the option, so there is no value to take and the game must not start.
        QTest::newRow("Qt option without its value") << QStringList{QStringLiteral("-platform")} << 2 << QString()
                                                     << QStringLiteral("'-platform'");
    }

    void answers()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, out);
        QFETCH(QString, err);

        // The list begins with the program's own path, as argv does; the rows hold only what
        // follows it.
        arguments.prepend(QStringLiteral("/usr/games/ravlo"));
        const CommandLineAnswer answer = read_command_line(arguments);
        // The rows expect 0 or 2 when the program exits, so -1 cannot be mistaken for a real
        // status.
        QCOMPARE(answer.exit_status.value_or(kStarts), status);
        if (out.isEmpty()) {
            QVERIFY2(answer.out.isEmpty(), qPrintable(answer.out));
        } else {
            QVERIFY2(answer.out.contains(out), qPrintable(answer.out));
        }
        if (out.endsWith(QLatin1Char('\n'))) QCOMPARE(answer.out, out);  // --version: that line only
        if (err.isEmpty()) {
            QVERIFY2(answer.err.isEmpty(), qPrintable(answer.err));
        } else {
            QVERIFY2(answer.err.contains(err), qPrintable(answer.err));
            // One newline, and that at the end, makes exactly one line: "a\nb\n" fails the count
            // and "a\nb" fails the check after it.
            QCOMPARE(answer.err.count(QLatin1Char('\n')), 1);
            QVERIFY(answer.err.endsWith(QLatin1Char('\n')));
        }
    }

    void help_names_every_option()
    {
        const CommandLineAnswer answer = read_command_line({QStringLiteral("ravlo"), QStringLiteral("--help")});
        // The option name doubles as the failure message, so a failure tells which one is absent
        // from the help.
        for (const char* option : {"--help", "--version", "-style", "-platform"})
            QVERIFY2(answer.out.contains(QLatin1String(option)), option);
        // Qt's own options are mentioned, not listed as if they were the game's.
        QVERIFY(!answer.out.contains(QLatin1String("--qwindowgeometry")));
    }

    void application_reports_the_project_version()
    {
        // Runs on the application object that QTEST_MAIN created; the version is read only
        // afterwards.
        prepare_application(*qApp);
        QCOMPARE(QCoreApplication::applicationVersion(), QStringLiteral(RAVLO_PROJECT_VERSION));
    }
};

QTEST_MAIN(CommandLineTest)
#include "command_line_test.moc"
