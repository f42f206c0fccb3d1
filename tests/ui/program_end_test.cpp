// SPDX-License-Identifier: GPL-3.0-or-later
// Ending the program for real: the test runs itself as a child that plays up to
// a point and then asks to end; the child must stop at once, with no waiting
// handler running on after the request.

#include <QAction>
#include <QProcess>
#include <QTest>

#include <cstdio>

#include "modal_driver.h"
#include "ui/start_up.h"
#include "window_helpers.h"

using namespace ravlo;
using namespace ravlo::testing;

namespace {

constexpr char kScenario[] = "RAVLO_END_SCENARIO";

MainWindow* find_form1()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* form = qobject_cast<MainWindow*>(window)) return form;
    }
    return nullptr;
}

void say(const char* line)
{
    std::printf("%s\n", line);
    std::fflush(stdout);
}

// The child: the program's start-up, then the request to end from the given place.
int run_child(int argc, char* argv[], const QString& scenario)
{
    QApplication app(argc, argv);
    quiet_headless_platform_warnings();
    prepare_application(app);
    MainWindow window;
    if (scenario == QLatin1String("close-in-hand-entry")) {
        // Modal loops deep: start-up's dialog, then hand entry.
        when_modal("FormNewgame", [](QWidget* dialog) {
            click(named<QWidget>(dialog, "showform"));
            click(named<QWidget>(dialog, "player_decide"));
            when_modal("user_num", [](QWidget*) {
                say("closing");
                find_form1()->close();
                say("handler ran on after the end");
            });
            // The start goes on in start-up's loop, which shows hand entry: were it
            // to run on after the end, start-up would return and say so below.
            click(named<QWidget>(dialog, "start_game"));
        });
        start_up(window);
        say("start-up returned");
    } else if (scenario == QLatin1String("exit-menu")) {
        when_modal("FormNewgame", [](QWidget* dialog) { click(named<QWidget>(dialog, "start_game")); });
        start_up(window);
        QTimer::singleShot(0, [] {
            say("closing");
            find_form1()->findChild<QAction*>(QStringLiteral("exit_menu"))->trigger();
            say("handler ran on after the end");
        });
        app.exec();
        say("event loop returned");
    }
    return 3;
}

}  // namespace

class ProgramEndTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void ends_at_once_data()
    {
        QTest::addColumn<QString>("scenario");
        QTest::newRow("main window closed while hand entry is open") << QStringLiteral("close-in-hand-entry");
        QTest::newRow("exit menu during a game") << QStringLiteral("exit-menu");
    }

    void ends_at_once()
    {
        QFETCH(QString, scenario);
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(kScenario), scenario);
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::SeparateChannels);
        child.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(child.waitForFinished(60000));
        // Windows' C library ends a printed line with \r\n.
        const QByteArray out = child.readAllStandardOutput().replace("\r\n", "\n");
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);
        QCOMPARE(out, QByteArray("closing\n"));
    }
};

int main(int argc, char* argv[])
{
    const QString scenario = qEnvironmentVariable(kScenario);
    if (!scenario.isEmpty()) return run_child(argc, argv, scenario);
    QApplication app(argc, argv);
    ProgramEndTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "program_end_test.moc"
