// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop entry that menus and launchers search: its keywords describe this
// game and nothing else, in English and in Traditional Chinese, and the entry
// passes the desktop-file validator wherever that is installed.

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

namespace {

// The values of one key of the [Desktop Entry] group, split at ';'.
QStringList entry_list(const QString& key)
{
    QFile file(QStringLiteral(RAVLO_DESKTOP_ENTRY));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) qFatal("cannot read the desktop entry");
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        if (line.startsWith(key + QLatin1Char('='))) {
            return line.mid(key.size() + 1).split(QLatin1Char(';'), Qt::SkipEmptyParts);
        }
    }
    return {};
}

}  // namespace

class DesktopEntryTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void keywords_describe_this_game();
    void texts_hold_for_every_target();
    void texts_in_every_language();
    void validator_accepts_the_entry();
};

void DesktopEntryTest::keywords_describe_this_game()
{
    // What this game is: numbers on a board, crossed out to make lines; a puzzle against the computer.
    const QStringList english = {QStringLiteral("numbers"), QStringLiteral("number"), QStringLiteral("lines"),
                                 QStringLiteral("line"), QStringLiteral("board"), QStringLiteral("grid"),
                                 QStringLiteral("puzzle"), QStringLiteral("logic")};
    const QStringList chinese = {QStringLiteral("數字"), QStringLiteral("連線"), QStringLiteral("直線"),
                                 QStringLiteral("棋盤"), QStringLiteral("格子"), QStringLiteral("益智"),
                                 QStringLiteral("邏輯")};
    const QStringList keywords = entry_list(QStringLiteral("Keywords"));
    const QStringList keywords_zh = entry_list(QStringLiteral("Keywords[zh_TW]"));
    QVERIFY(!keywords.isEmpty());
    QCOMPARE(keywords_zh.size(), keywords.size());  // each word in both languages
    for (const QString& word : keywords) QVERIFY2(english.contains(word), qPrintable(word));
    for (const QString& word : keywords_zh) QVERIFY2(chinese.contains(word), qPrintable(word));
}

void DesktopEntryTest::texts_hold_for_every_target()
{
    // The number of lines that wins is the player's choice: no text may fix it.
    for (const char* key : {"Name", "GenericName", "Comment"}) {
        const QString text = entry_list(QLatin1String(key)).join(QLatin1Char(';')).toLower();
        QVERIFY2(!text.isEmpty(), key);
        for (const char* count : {"three", "four", "five", "six", "seven"}) {
            QVERIFY2(!text.contains(QLatin1String(count)), qPrintable(text));
        }
    }
}

void DesktopEntryTest::texts_in_every_language()
{
    // A menu in either Chinese shows the game in its own script: each text has both
    // forms, and neither is a copy of the English or of the other.
    for (const char* key : {"GenericName", "Comment", "Keywords"}) {
        const QString english = entry_list(QLatin1String(key)).join(QLatin1Char(';'));
        const QString traditional = entry_list(QLatin1String(key) + QLatin1String("[zh_TW]")).join(QLatin1Char(';'));
        const QString simplified = entry_list(QLatin1String(key) + QLatin1String("[zh_CN]")).join(QLatin1Char(';'));
        QVERIFY2(!traditional.isEmpty() && !simplified.isEmpty(), key);
        QVERIFY2(traditional != english && simplified != english && simplified != traditional, key);
    }
    QCOMPARE(entry_list(QStringLiteral("Keywords[zh_CN]")).size(), entry_list(QStringLiteral("Keywords")).size());
}

void DesktopEntryTest::validator_accepts_the_entry()
{
    const QString validator = QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
    if (validator.isEmpty()) QSKIP("desktop-file-validate is not installed");
    QProcess run;
    run.start(validator, {QStringLiteral(RAVLO_DESKTOP_ENTRY)});
    QVERIFY(run.waitForFinished(30000));
    const QString said = QString::fromUtf8(run.readAllStandardOutput() + run.readAllStandardError());
    QVERIFY2(run.exitCode() == 0 && said.trimmed().isEmpty(), qPrintable(said));
}

QTEST_GUILESS_MAIN(DesktopEntryTest)
#include "desktop_entry_test.moc"
