// SPDX-License-Identifier: GPL-3.0-or-later
// The monkey: seeded random inputs of every kind the program takes, on the real
// windows, with the game's rules checked after every one of them; a failure
// prints its seed and a shrunk list of inputs that still breaks the rule.
//
// Environment:
//   RAVLO_MONKEY_EVENTS  inputs in all (default 20000)
//   RAVLO_MONKEY_SEED    the first seed (default 1); each fresh set of windows takes the next
//   RAVLO_MONKEY_WORLD   inputs per fresh set of windows (default 1000)
//   RAVLO_MONKEY_REPLAY  a file written by a failed run: replays its inputs instead
// Soak run under the sanitizers (the watchdog of Qt Test allows 5 minutes unless told otherwise):
//   QTEST_FUNCTION_TIMEOUT=86400000 RAVLO_MONKEY_EVENTS=1000000 RAVLO_MONKEY_SEED=1000
//   QT_QPA_PLATFORM=offscreen build/asan/tests/ui/monkey_test monkey

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QTest>
#include <QTextStream>

#include <functional>
#include <vector>

#include "monkey/delta_debug.h"
#include "monkey/monkey_run.h"
#include "ui/start_up.h"
#include "window_helpers.h"

using namespace ravlo;
using namespace ravlo::monkey;

namespace {

qint64 env_number(const char* name, qint64 fallback)
{
    bool ok = false;
    const qint64 value = qEnvironmentVariable(name).toLongLong(&ok);
    return ok && value > 0 ? value : fallback;
}

QString kind_of(const QString& failure) { return failure.section(u':', 0, 0); }

bool read_replay(const QString& path, std::uint64_t& seed, Events& events)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return false;
    QTextStream in(&file);
    const QString first = in.readLine();
    if (!first.startsWith(QLatin1String("seed "))) return false;
    seed = first.mid(5).toULongLong();
    while (!in.atEnd()) {
        const QString line = in.readLine();
        Event event;
        if (line.isEmpty()) continue;
        if (!parse_event(line, event)) return false;
        events.push_back(event);
    }
    return true;
}

QString write_replay(std::uint64_t seed, const Events& events)
{
    const QString path = QDir::temp().filePath(QStringLiteral("ravlo-monkey-%1.txt").arg(seed));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) return QString();
    QTextStream out(&file);
    out << "seed " << seed << '\n';
    for (const Event& event : events) out << describe(event) << '\n';
    return path;
}

// The inputs of a failed run shrunk to a short list that breaks the same rule
// when replayed with the same seed; empty if replaying them does not break it.
Events shrink_failure(const RunConfig& failed_config, const RunResult& failed)
{
    const QString kind = kind_of(failed.failure);
    const Events inputs(failed.events.begin(), failed.events.begin() + failed.failed_after);
    const std::function<bool(const Events&)> fails = [&failed_config, &kind](const Events& events) {
        RunConfig config = failed_config;
        config.replay = &events;
        return kind_of(run_monkey(config).failure) == kind;
    };
    if (!fails(inputs)) return {};
    return shrink(inputs, fails);
}

// Shrinks the failure, prints it with the seed and how to replay it, and
// returns the message to fail with.
QString report_failure(const RunConfig& config, const RunResult& failed)
{
    const std::uint64_t seed = config.seed;
    qWarning("monkey: seed %llu broke \"%s\" after %d inputs", qulonglong(seed), qPrintable(failed.failure),
             failed.failed_after);
    const Events shrunk = shrink_failure(config, failed);
    if (shrunk.empty()) {
        return QStringLiteral("seed %1: %2 (not reproduced by replaying its inputs; rerun with RAVLO_MONKEY_SEED=%1)")
            .arg(seed).arg(failed.failure);
    }
    const QString path = write_replay(seed, shrunk);
    qWarning("monkey: %d inputs still break it; replay with RAVLO_MONKEY_REPLAY=%s monkey_test monkey",
             int(shrunk.size()), qPrintable(path));
    for (const Event& event : shrunk) qWarning("  %s", qPrintable(describe(event)));
    return QStringLiteral("seed %1: %2").arg(seed).arg(failed.failure);
}

}  // namespace

class MonkeyTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { testing::prepare_widget_test(); }

    void shrinking_keeps_what_fails();
    void events_survive_the_replay_file();
    void a_run_replays_exactly();
    void a_broken_rule_is_caught_and_shrunk();
    void monkey();
};

void MonkeyTest::shrinking_keeps_what_fails()
{
    std::vector<int> all(200);
    for (int i = 0; i < 200; ++i) all[i] = i;
    int calls = 0;
    const std::function<bool(const std::vector<int>&)> needs_three_of_them = [&calls](const std::vector<int>& v) {
        ++calls;
        const auto has = [&v](int x) { return std::find(v.begin(), v.end(), x) != v.end(); };
        return has(13) && has(77) && has(150);
    };
    QCOMPARE(shrink(all, needs_three_of_them), (std::vector<int>{13, 77, 150}));
    QVERIFY2(calls < 200, qPrintable(QString::number(calls)));
    // Order matters to some failures: what is kept stays in its order.
    const std::function<bool(const std::vector<int>&)> five_before_two = [](const std::vector<int>& v) {
        const auto five = std::find(v.begin(), v.end(), 5);
        return five != v.end() && std::find(five, v.end(), 2) != v.end();
    };
    QCOMPARE(shrink(std::vector<int>{9, 5, 1, 2, 5, 7}, five_before_two), (std::vector<int>{5, 2}));
}

void MonkeyTest::events_survive_the_replay_file()
{
    Event typed;
    typed.kind = EventKind::type;
    typed.window = WindowRole::new_game;
    typed.modifiers = Qt::ControlModifier;
    typed.text = QStringLiteral("a b") + QChar(0) + QChar(0xD83D) + QStringLiteral("\n%1-");
    Event pressed;
    pressed.window = WindowRole::hand_entry;
    pressed.control = QStringLiteral("decide(7)");
    pressed.at = QPoint(-3, 250);
    pressed.button = Qt::MiddleButton;
    pressed.clicks = 2;
    Event key;
    key.kind = EventKind::key;
    key.window = WindowRole::popup;
    key.key = Qt::Key_Escape;
    for (const Event& event : {typed, pressed, key}) {
        Event back;
        QVERIFY2(parse_event(describe(event), back), qPrintable(describe(event)));
        QCOMPARE(describe(back), describe(event));
        QCOMPARE(back.text, event.text);
        QCOMPARE(back.control, event.control);
        QCOMPARE(back.at, event.at);
        QCOMPARE(back.clicks, event.clicks);
    }
    Event unused;
    QVERIFY(!parse_event(QStringLiteral("press main"), unused));
    QVERIFY(!parse_event(QStringLiteral("jump main - 0 0 1 1 0 0 -"), unused));
}

void MonkeyTest::a_run_replays_exactly()
{
    RunConfig config;
    config.seed = 424242;
    config.events = 600;
    const RunResult first = run_monkey(config);
    QVERIFY2(first.failure.isEmpty(), qPrintable(first.failure));
    QVERIFY(first.games_ended > 0);
    RunConfig again;
    again.seed = config.seed;
    again.replay = &first.events;
    const RunResult second = run_monkey(again);
    QVERIFY2(second.failure.isEmpty(), qPrintable(second.failure));
    QCOMPARE(second.games_ended, first.games_ended);
    QCOMPARE(second.games_started, first.games_started);
    QCOMPARE(second.final_state, first.final_state);
}

void MonkeyTest::a_broken_rule_is_caught_and_shrunk()
{
    // The computer's score label drifts once a game runs: the monkey must stop
    // there, and one input (a start) must be all it takes to show it.
    RunConfig config;
    config.seed = 77;
    config.events = 400;
    config.sabotage = [](MainWindow& form) {
        const GameState& state = form.engine().game.state;
        if (!form.controls().player_cells[0]->text().isEmpty() && !state.crossed_at(0, Side::pc)) {
            form.controls().scores[1]->setText(QStringLiteral("7"));
        }
    };
    const RunResult failed = run_monkey(config);
    QVERIFY(failed.failure.startsWith(QLatin1String("score: side 1 shows \"7\"")));
    const Events shrunk = shrink_failure(config, failed);
    QCOMPARE(int(shrunk.size()), 1);
    QCOMPARE(shrunk.front().window, WindowRole::new_game);
    // Without the sabotage the same input breaks nothing.
    RunConfig honest;
    honest.seed = config.seed;
    honest.replay = &shrunk;
    QCOMPARE(run_monkey(honest).failure, QString());
}

void MonkeyTest::monkey()
{
    const QString replay_path = qEnvironmentVariable("RAVLO_MONKEY_REPLAY");
    if (!replay_path.isEmpty()) {
        RunConfig config;
        Events events;
        QVERIFY2(read_replay(replay_path, config.seed, events), qPrintable(replay_path));
        config.replay = &events;
        const RunResult result = run_monkey(config);
        qInfo("monkey: replayed %d inputs of seed %llu", int(result.events.size()), qulonglong(config.seed));
        QVERIFY2(result.failure.isEmpty(), qPrintable(result.failure));
        return;
    }
    const qint64 total = env_number("RAVLO_MONKEY_EVENTS", 20000);
    const auto first_seed = std::uint64_t(env_number("RAVLO_MONKEY_SEED", 1));
    const int per_world = int(env_number("RAVLO_MONKEY_WORLD", 1000));

    QElapsedTimer clock;
    clock.start();
    qint64 events = 0;
    int games_ended = 0;
    int games_started = 0;
    int program_ends = 0;
    int deepest = 0;
    int magic_runs = 0;
    int runs = 0;
    std::map<QString, int> tally;
    std::uint64_t seed = first_seed;
    for (; events < total; ++seed) {
        RunConfig config;
        config.seed = seed;
        config.events = int(std::min<qint64>(per_world, total - events));
        const RunResult result = run_monkey(config);
        if (!result.failure.isEmpty()) QFAIL(qPrintable(report_failure(config, result)));
        events += qint64(result.events.size());
        games_ended += result.games_ended;
        games_started += result.games_started;
        program_ends += result.program_ends;
        deepest = std::max(deepest, result.deepest);
        magic_runs += result.magic;
        ++runs;
        for (const auto& [what, count] : result.tally) tally[what] += count;
        if (total >= 200000 && events / 100000 != (events - qint64(result.events.size())) / 100000) {
            qInfo("monkey: %lld inputs, %d games so far, %.0f s", events, games_ended, clock.elapsed() / 1000.0);
        }
    }
    // What the monkey did, by window in front / window sent to / kind of input.
    QStringList counts;
    for (const auto& [what, count] : tally) counts << QStringLiteral("%1 %2").arg(what).arg(count);
    qInfo("monkey: inputs by front/target/kind: %s", qPrintable(counts.join(QStringLiteral(", "))));
    qInfo("monkey: %lld inputs, %d games to the end (%d started), seeds %llu..%llu, up to %d inputs waiting "
          "in windows' loops, %d program ends recorded, %d of %d runs with the magic board, %.1f s",
          events, games_ended, games_started, qulonglong(first_seed), qulonglong(seed - 1), deepest, program_ends,
          magic_runs, runs, clock.elapsed() / 1000.0);
    // About one game to the end per hundred inputs, or the monkey is not playing.
    QVERIFY2(games_ended * 100 >= events, qPrintable(QString::number(games_ended)));
}

QTEST_MAIN(MonkeyTest)
#include "monkey_test.moc"
