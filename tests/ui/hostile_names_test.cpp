// SPDX-License-Identifier: GPL-3.0-or-later
// Names no one would type, and some that someone will: empty, one character,
// 64 Ki and 1 Mi characters, emoji and other characters beyond 16 bits,
// right-to-left text, combining marks, control characters and an embedded NUL.
// Each reaches the frame's title unchanged, the name code stays exact, and a
// huge name costs no noticeable time.

#include <QAction>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include "modal_driver.h"
#include "ui/start_up.h"
#include "window_helpers.h"

using namespace ravlo;
using namespace ravlo::testing;

namespace {

#if defined(__SANITIZE_ADDRESS__)
// Puts awkward names into the new-game dialog and compares them with the frames' titles, with the
// state of the covers and, in the last slot, with the pixels a frame draws. The slots that start a
// game build a fresh Table and hand start_game a callback that fills the name boxes. A further
// game needs its when_modal step queued before the newgame action is triggered, since that step is
// what operates the dialog. Slots with a _data partner run once for each row it adds.
constexpr bool kSanitized = true;
#else
// In an ordinary build the one second limits further down apply; an AddressSanitizer build reports
// its times without being held to them.
constexpr bool kSanitized = false;
#endif

// `count` characters cycling through ASCII, a Chinese character, an emoji (two
// UTF-16 units) and a combining mark.
QString long_name(int count)
{
    const QString cycle[] = {QStringLiteral("A"), QStringLiteral("b"), QString(QChar(0x96FB)),
                             QString::fromUcs4(U"\U0001F600"), QString(QChar(0x0301))};
    QString name;
    // Two UTF-16 units per character is an upper bound. Five steps add only six units, so 64 Ki
    // characters come to 78,643 units and the string never has to grow.
    name.reserve(count * 2);
    for (int i = 0; i < count; ++i) name += cycle[i % 5];
    return name;
}

// QString stores its length, so the NUL is an ordinary character here and the result has five.
// Code that passed the name on as a C string would keep only "ab".
QString with_nul() { return QStringLiteral("ab") + QChar(0) + QStringLiteral("cd"); }

}  // namespace

class HostileNamesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { prepare_widget_test(); }
    void cleanup()
    {
        expect_no_modal_steps_left();
    }

    void names_reach_the_frames_unchanged_data();
    void names_reach_the_frames_unchanged();
    void typed_names_arrive_whole_data();
    void typed_names_arrive_whole();
    void name_code_stays_exact_data();
    void name_code_stays_exact();
    void a_huge_name_starts_a_game_quickly();
    void frames_draw_names_as_plain_text();
};

void HostileNamesTest::names_reach_the_frames_unchanged_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("empty") << QString();
    QTest::newRow("one character") << QStringLiteral("x");
    QTest::newRow("one emoji") << QString::fromUcs4(U"\U0001F600");
    QTest::newRow("64 Ki characters") << long_name(64 * 1024);
    QTest::newRow("1 Mi characters") << long_name(1024 * 1024);
    // Joiners, skin tones and flag pairs make one visible sign out of several code points, so
    // cutting or filtering single characters would show.
    QTest::newRow("emoji sequences") << QString::fromUcs4(U"\U0001F469\u200D\U0001F469\u200D\U0001F467 \U0001F44D\U0001F3FD \U0001F1F9\U0001F1FC");
    QTest::newRow("beyond 16 bits") << QString::fromUcs4(U"\U0001D504\U0001D52B\U0001D52B \U00020000\U0002A6D6 \U00010000");
    QTest::newRow("right to left") << QString::fromUcs4(U"\u05E9\u05DC\u05D5\u05DD abc \u0645\u0631\u062D\u0628\u0627 123");
    QTest::newRow("direction overrides") << QString::fromUcs4(U"\u202Eevil\u202C \u200F\u200E\u2066x\u2069");
    QTest::newRow("combining marks") << QString::fromUcs4(U"e\u0301\u0308\u0327 Z\u0351\u0352\u0353\u0354\u0355\u0356\u0357\u0358\u0359");
    QTest::newRow("control characters") << QString::fromUcs4(U"\t\r\n\u0001\u001B\u007F\u0085\u2028end");
    QTest::newRow("embedded NUL") << with_nul();
    QTest::newRow("ampersands") << QStringLiteral("&&A&b&");
    // If the name were used as a format string or as rich text, the %1, the tags or the entity
    // would not survive.
    QTest::newRow("markup") << QStringLiteral("<b>bold</b> &amp; %1 %n");
}

void HostileNamesTest::names_reach_the_frames_unchanged()
{
    QFETCH(QString, name);
    Table table;
    // The computer's name gets the same characters backwards: both boxes take anything.
    QList<uint> characters = name.toUcs4();
    // Reversing code points rather than UTF-16 units keeps surrogate pairs whole. U+1F600 is D83D
    // DE00; swapped, the two units would no longer be a valid character.
    std::reverse(characters.begin(), characters.end());
    // The explicit size carries an embedded NUL through, where a terminated string would end at
    // it.
    const QString reversed = QString::fromUcs4(reinterpret_cast<const char32_t*>(characters.constData()), characters.size());
    start_game(table.form, [&](QWidget* dialog) {
        named<QLineEdit>(dialog, "p_name")->setText(name);
        named<QLineEdit>(dialog, "pc_name")->setText(reversed);
        // QLineEdit cuts text at its maxLength, 32767 unless set otherwise, so the long rows pass
        // only while the dialog raises that limit.
        QCOMPARE(named<QLineEdit>(dialog, "p_name")->text(), name);
    });
    QVERIFY(!table.form.new_game_dialog().isVisible());
    QCOMPARE(table.frame("Frame1")->title(), name);
    QCOMPARE(table.frame("Frame2")->title(), reversed);
    // None of these rows is the name code, so the covers have to stay.
    QVERIFY(table.covers_visible());
    QVERIFY(is_dealt(captions(&table.form, "Command1")));
    // The boxes keep the names for the next game.
    bool kept = false;
    when_modal("FormNewgame", [&](QWidget* dialog) {
        // The flag starts false and is checked after the trigger, so the test also fails if this
        // step never runs.
        kept = named<QLineEdit>(dialog, "p_name")->text() == name && named<QLineEdit>(dialog, "pc_name")->text() == reversed;
        click(named<QWidget>(dialog, "start_game"));
    });
    named<QAction>(&table.form, "newgame")->trigger();
    QVERIFY(kept);
    QCOMPARE(table.frame("Frame1")->title(), name);
}

void HostileNamesTest::typed_names_arrive_whole_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("one character") << QStringLiteral("x");
    QTest::newRow("emoji sequences") << QString::fromUcs4(U"\U0001F469\u200D\U0001F469\u200D\U0001F467\U0001F44D\U0001F3FD");
    QTest::newRow("beyond 16 bits") << QString::fromUcs4(U"\U0001D504\U0001D52B\U00020000");
    QTest::newRow("right to left") << QString::fromUcs4(U"\u05E9\u05DC\u05D5\u05DD \u0645\u0631\u062D\u0628\u0627");
    QTest::newRow("combining marks") << QString::fromUcs4(U"e\u0301\u0308Z\u0351\u0352");
    QTest::newRow("Chinese") << QString(QChar(0x96FB)) + QChar(0x8166);
}

// Goes through type_characters instead of setText, so characters of two UTF-16 units and combining
// marks have to survive being entered piece by piece.
void HostileNamesTest::typed_names_arrive_whole()
{
    QFETCH(QString, name);
    Table table;
    start_game(table.form, [&](QWidget* dialog) {
        type_characters(named<QLineEdit>(dialog, "p_name"), name);
        QCOMPARE(named<QLineEdit>(dialog, "p_name")->text(), name);
    });
    QCOMPARE(table.frame("Frame1")->title(), name);
}

void HostileNamesTest::name_code_stays_exact_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("uncovered");
    // The one row that uncovers: letter case is ignored, while the rows below show that nothing
    // else is.
    QTest::newRow("mixed case") << QStringLiteral("vAnTrEL") << true;
    QTest::newRow("leading space") << QStringLiteral(" vantrel") << false;
    QTest::newRow("trailing space") << QStringLiteral("vantrel ") << false;
    QTest::newRow("one more letter") << QStringLiteral("vantrell") << false;
    QTest::newRow("one less letter") << QStringLiteral("vantre") << false;
    // A comparison that stopped at the NUL would take this for the code.
    QTest::newRow("embedded NUL at the end") << QStringLiteral("vantrel") + QChar(0) << false;
    QTest::newRow("NUL inside") << QStringLiteral("van") + QChar(0) + QStringLiteral("trel") << false;
    QTest::newRow("combining mark at the end") << QStringLiteral("vantrel") + QChar(0x0301) << false;
    QTest::newRow("zero width space first") << QChar(0x200B) + QStringLiteral("vantrel") << false;
    // Compatibility normalisation would turn these into plain letters, so the row fails if the
    // name is normalised that way before the comparison.
    QTest::newRow("full width letters") << QString::fromUcs4(U"\uFF36\uFF21\uFF2E\uFF34\uFF32\uFF25\uFF2C") << false;
    // U+0430 looks like a Latin a but is a different character.
    QTest::newRow("Cyrillic a") << QString::fromUcs4(U"v\u0430ntrel") << false;
    QTest::newRow("right to left mark first") << QChar(0x200F) + QStringLiteral("vantrel") << false;
    QTest::newRow("code twice") << QStringLiteral("vantrelvantrel") << false;
}

void HostileNamesTest::name_code_stays_exact()
{
    QFETCH(QString, name);
    QFETCH(bool, uncovered);
    Table table;
    start_game(table.form, [&](QWidget* dialog) { named<QLineEdit>(dialog, "p_name")->setText(name); });
    QCOMPARE(table.frame("Frame1")->title(), name);
    // The covers are gone exactly when the name is the code, hence the negation.
    QCOMPARE(table.covers_visible(), !uncovered);
}

void HostileNamesTest::a_huge_name_starts_a_game_quickly()
{
    Table table;
    const QString huge = long_name(1024 * 1024);
    start_game(table.form, [&](QWidget* dialog) {
        named<QLineEdit>(dialog, "p_name")->setText(huge);
        named<QLineEdit>(dialog, "pc_name")->setText(huge);
    });
    // Timed: from Enter in the name box to the game set up, twice, with the
    // names still in the boxes from the game before. (Painting the boxes
    // themselves is the text box's own affair and not timed here.)
    std::vector<qint64> took;
    for (int round = 0; round < 2; ++round) {
        when_modal("FormNewgame", [&](QWidget* dialog) {
            auto* box = named<QLineEdit>(dialog, "p_name");
            // Focus is set before the clock starts, so its cost stays out of the measurement.
            box->setFocus();
            QElapsedTimer clock;
            clock.start();
            QTest::keyClick(box, Qt::Key_Return);
            took.push_back(clock.elapsed());
        });
        named<QAction>(&table.form, "newgame")->trigger();
        QVERIFY(is_dealt(captions(&table.form, "Command1")));
    }
    QCOMPARE(table.frame("Frame1")->title(), huge);
    QCOMPARE(table.frame("Frame2")->title(), huge);
    qInfo("a 1 Mi name in both boxes: the game set up %lld ms and %lld ms after Enter", took[0], took[1]);
    for (qint64 ms : took) QVERIFY2(kSanitized || ms < 1000, qPrintable(QString::number(ms)));
    // Still a game: a pick is answered at once.
    int k = 0;
    while (table.form.engine().game.state.crossed_at(k, Side::player)) ++k;
    // The computer may already have made a call if it opened the game, so its list is compared
    // with this count rather than with a fixed number.
    const int before = named<QListWidget>(&table.form, "pcList")->count();
    QElapsedTimer clock;
    clock.start();
    press(cell(&table.form, "Command1", k));
    const qint64 pick_ms = clock.elapsed();
    QVERIFY2(kSanitized || pick_ms < 1000, qPrintable(QString::number(pick_ms)));
    // This is the player's first pick, so the list holds exactly one entry; the computer's list
    // grows by its one answer.
    QCOMPARE(named<QListWidget>(&table.form, "playerList")->count(), 1);
    QCOMPARE(named<QListWidget>(&table.form, "pcList")->count(), before + 1);
}

void HostileNamesTest::frames_draw_names_as_plain_text()
{
    // The title's ink on the frame's top edge spans the name's own width: "&"
    // is drawn as itself (read as an access key, each pair would shrink to one),
    // right-to-left text keeps its width, and a huge name is cut at the edge.
    const QString huge = long_name(1024 * 1024);
    // Read as access keys, the eight ampersands of the second name would draw as four, far outside
    // the tolerance used below.
    const QString names[] = {
        QStringLiteral("&Help & &&Game"),
        QStringLiteral("&&&&&&&&"),
        QString::fromUcs4(U"\u05E9\u05DC\u05D5\u05DD abc"),
        huge,
    };
    Table table;
    for (const QString& name : names) {
        NameFrame frame(name, &table.form);
        // Taking Frame1's geometry tests the room a name has in the real window.
        frame.setGeometry(table.frame("Frame1")->geometry());
        QCOMPARE(frame.title(), name);
        const QFontMetrics metrics(frame.font());
        const QImage image = frame.grab().toImage();
        // Starting from opposite extremes leaves last below first when no ink is found, which the
        // check after the loops relies on.
        int first = image.width();
        int last = -1;
        // Only the top rows, one font height, are scanned, because the title sits there and the
        // rest of the frame would add its own lines.
        for (int y = 0; y < metrics.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                // The mask drops the alpha byte. Only pure black counts as ink, so greys from the
                // frame's edge are passed over.
                if ((image.pixel(x, y) & 0xffffff) != 0) continue;
                first = std::min(first, x);
                last = std::max(last, x);
            }
        }
        QVERIFY2(last >= first, "no title drawn");
        const int inked = last - first + 1;
        // Assumes the same inset on both sides: with first at 8 in a frame 200 wide, the room is
        // 184.
        const int room = frame.width() - 2 * first;
        // Measuring 200 units avoids laying out a million; once they exceed the room, the minimum
        // is the room and further characters change nothing.
        const int wanted = std::min(metrics.horizontalAdvance(name.left(200)), room);
        // Glyphs leave a little blank space inside their advance width, so ink and advance may
        // differ by up to four pixels.
        QVERIFY2(std::abs(inked - wanted) <= 4 && last < frame.width(),
                 qPrintable(QStringLiteral("inked %1 px from %2, wanted %3").arg(inked).arg(first).arg(wanted)));
    }
}

QTEST_MAIN(HostileNamesTest)
#include "hostile_names_test.moc"
