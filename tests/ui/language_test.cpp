// SPDX-License-Identifier: GPL-3.0-or-later
// The game in the run's language: the pick from the desktop's list of
// languages, a whole game to the closing remark, the words of the windows and
// menus, the faces, Qt's own words, and the player's names left as typed.
// CTest runs it once per language; RAVLO_EXPECT_LANGUAGE names the one the run must show.

#include <QFontInfo>
#include <QLabel>
#include <QLibraryInfo>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QRawFont>
#include <QTextEdit>
#include <QTest>
#include <QTranslator>

#include <array>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "modal_driver.h"
#include "support/taunt_texts.h"
#include "ui/cell_colours.h"
#include "ui/game_fonts.h"
#include "ui/language.h"
#include "window_helpers.h"

Q_DECLARE_METATYPE(ravlo::Language)

using namespace ravlo;
using namespace ravlo::testing;

namespace {

// One text in each language: the source text, then as translations/ravlo_zh_CN.ts
// and translations/ravlo_en.ts word it.
struct Words {
    const char* original;
    const char* simplified;
    const char* english;
};

const Words kMainTitle = {
    "數字連線遊戲：劃掉數字，連成直線",
    "数字连线游戏：划掉数字，连成直线",
    "Number-grid line game: cross out numbers, make lines"};
const Words kGameMenu = {"遊戲(G)", "游戏(G)", "Game"};
const Words kNewGame = {"新的一局", "新的一局", "New game…"};
const Words kRestart = {"重新開始", "重新开始", "Restart"};
const Words kExit = {"結束", "退出", "Exit"};
const Words kHelpMenu = {"說明(H)", "帮助(H)", "Help"};
const Words kHelpTopics = {"說明主題", "帮助主题", "How to play"};
const Words kAbout = {"關於...", "关于…", "About…"};
const Words kNewGameTitle = {"新遊戲", "新游戏", "New game"};
const Words kStartGame = {"開始遊戲", "开始游戏", "Start"};
const Words kPanelFolded = {"進階>>", "高级>>", "More >>"};
const Words kPanelOpen = {"進階<<", "高级<<", "Less <<"};
const Words kNameTip = {
    "不想輸入就打Vantrel吧 , 用我的名字保證\"如有神助\" !",
    "不想输入就打Vantrel吧，用我的名字保证“如有神助”！",
    "No name in mind? Type Vantrel: my name promises “divine help”!"};
const Words kHelpTitle = {"說明主題", "帮助主题", "How to play"};
const Words kAboutTitle = {"關於   Ravlo V1.00.exe", "关于   Ravlo V1.00.exe", "About Ravlo V1.00.exe"};
const Words kOk = {"確定", "确定", "OK"};

QString in(Language language, const Words& words)
{
    switch (language) {
    case Language::simplified: return QString::fromUtf8(words.simplified);
    case Language::english: return QString::fromUtf8(words.english);
    case Language::original: break;
    }
    return QString::fromUtf8(words.original);
}

const std::array<ExpectedTaunt, 6>& taunts_in(Language language)
{
    switch (language) {
    case Language::simplified: return kExpectedTauntsSimplified;
    case Language::english: return kExpectedTauntsEnglish;
    case Language::original: break;
    }
    return kExpectedTaunts;
}

// The face each language's texts are drawn in, by each name the system may give it.
QStringList face_of(Language language)
{
    switch (language) {
    case Language::simplified: return {QStringLiteral("Ravlo Sans SC")};
    case Language::english: return {QStringLiteral("Liberation Sans")};
    case Language::original: break;
    }
    return {QStringLiteral("AR PL UMing TW")};
}

// The characters of `text` that `font`'s own face lacks: a fallback face would draw them.
QString not_in_face(const QFont& font, const QString& text)
{
    const QRawFont face = QRawFont::fromFont(font);
    QString missing;
    for (const QChar c : text) {
        if (c.isSpace() || c == QLatin1Char('&') || missing.contains(c)) continue;
        if (!face.supportsCharacter(c)) missing += c;
    }
    return missing;
}

// Each text of a window and its widgets drawn partly in another face than its own.
QStringList texts_out_of_face(QWidget* window)
{
    QStringList faults;
    const auto check = [&faults](QWidget* widget, const QString& text) {
        const QString missing = not_in_face(widget->font(), text);
        if (!missing.isEmpty()) faults << QStringLiteral("%1 \"%2\" lacks %3").arg(widget->objectName(), text, missing);
    };
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (auto* label = qobject_cast<QLabel*>(widget)) check(label, label->text());
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) check(button, button->text());
        if (auto* group = qobject_cast<QGroupBox*>(widget)) check(group, group->title());
        if (auto* edit = qobject_cast<QTextEdit*>(widget)) check(edit, edit->toPlainText());
        if (auto* menu = qobject_cast<QMenu*>(widget)) {
            check(menu, menu->title());
            for (const QAction* action : menu->actions()) check(menu, action->text());
        }
    }
    return faults;
}

// True when a control shows the words expected; says which control and what it shows when not.
bool shows(const char* what, const QString& shown, const QString& expected)
{
    if (shown == expected) return true;
    qWarning("%s shows \"%s\", expected \"%s\"", what, qUtf8Printable(shown), qUtf8Printable(expected));
    return false;
}

int score(MainWindow& form, int side)
{
    return named<QLabel>(&form, QStringLiteral("getline(%1)").arg(side))->text().toInt();
}

}  // namespace

class LanguageTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup() { finish_widget_test(); }

    void the_first_listed_language_decides_data();
    void the_first_listed_language_decides();
    void a_whole_game_ends_with_the_remark_in_the_language();
    void every_remark_reads_on_one_line();
    void every_window_shows_the_language();
    void texts_are_set_in_the_language_face();
    void digits_on_red_are_black();
    void every_character_is_in_the_face();
    void qt_own_words_follow_the_language_data();
    void qt_own_words_follow_the_language();

private:
    Language language_ = Language::original;
};

void LanguageTest::initTestCase()
{
    prepare_widget_test();
    const auto asked = language_asked();
    QVERIFY2(asked, "RAVLO_EXPECT_LANGUAGE must name the run's language: C, zh_TW, en or zh_CN");
    language_ = *asked;
    // The desktop's list as Qt gives it for this run's environment, and what start-up installed.
    QCOMPARE(desktop_language(), language_);
    QCOMPARE(current_language(), language_);
}

void LanguageTest::the_first_listed_language_decides_data()
{
    QTest::addColumn<QStringList>("ui_languages");
    QTest::addColumn<Language>("expected");
    const Language original = Language::original;
    const Language simplified = Language::simplified;
    const Language english = Language::english;
    const auto row = [](const char* name, QStringList list, Language language) {
        QTest::newRow(name) << list << language;
    };
    // The lists as QLocale::system().uiLanguages() gives them for LANGUAGE, LC_ALL or LANG.
    row("C", {QStringLiteral("C")}, original);
    row("POSIX", {QStringLiteral("POSIX")}, original);
    row("nothing", {}, original);
    row("zh_TW", {QStringLiteral("zh-TW"), QStringLiteral("zh-Hant-TW")}, original);
    row("zh_HK", {QStringLiteral("zh-HK"), QStringLiteral("zh-Hant-HK")}, original);
    row("zh_MO", {QStringLiteral("zh-MO"), QStringLiteral("zh-Hant-MO")}, original);
    row("zh-Hant", {QStringLiteral("zh-Hant")}, original);
    row("zh_CN", {QStringLiteral("zh-CN"), QStringLiteral("zh-Hans-CN"), QStringLiteral("zh")}, simplified);
    row("zh_SG", {QStringLiteral("zh-SG"), QStringLiteral("zh-Hans-SG")}, simplified);
    row("zh-Hans", {QStringLiteral("zh-Hans")}, simplified);
    // Qt resolves a bare zh to the Simplified script.
    row("zh", {QStringLiteral("zh"), QStringLiteral("zh-Hans-CN"), QStringLiteral("zh-CN")}, simplified);
    row("zh alone", {QStringLiteral("zh")}, simplified);
    // A script named outright beats the one the region implies.
    row("zh-Hant-CN", {QStringLiteral("zh-Hant-CN")}, original);
    row("zh-Hans-TW", {QStringLiteral("zh-Hans-TW")}, simplified);
    row("en_US", {QStringLiteral("en-US"), QStringLiteral("en-Latn-US"), QStringLiteral("en")}, english);
    row("en_GB", {QStringLiteral("en-GB")}, english);
    // Any other language reads English sooner than Chinese.
    row("fr_FR", {QStringLiteral("fr-FR"), QStringLiteral("fr")}, english);
    row("ja_JP", {QStringLiteral("ja-JP"), QStringLiteral("ja-Jpan-JP"), QStringLiteral("ja")}, english);
    // The first match wins, however far down the list.
    row("fr then zh_TW", {QStringLiteral("fr"), QStringLiteral("fr-Latn-FR"), QStringLiteral("zh-TW")}, original);
    row("de, en, zh_CN", {QStringLiteral("de"), QStringLiteral("en"), QStringLiteral("zh-CN")}, english);
    row("zh_CN then zh_TW", {QStringLiteral("zh-CN"), QStringLiteral("zh-TW")}, simplified);
    row("C then zh_CN", {QStringLiteral("C"), QStringLiteral("zh-CN")}, simplified);
    row("C then fr", {QStringLiteral("C"), QStringLiteral("fr")}, english);
    // POSIX spellings: underscore, codeset, modifier.
    row("zh_TW.UTF-8", {QStringLiteral("zh_TW.UTF-8")}, original);
    row("zh_HK.big5hkscs", {QStringLiteral("zh_HK.big5hkscs")}, original);
    row("zh_CN@x", {QStringLiteral("zh_CN@x")}, simplified);
    row("zh_SG.GB2312", {QStringLiteral("zh_SG.GB2312")}, simplified);
    row("en_GB.ISO-8859-1", {QStringLiteral("en_GB.ISO-8859-1")}, english);
    row("C.UTF-8", {QStringLiteral("C.UTF-8")}, original);
    row("fr_FR.UTF-8@euro then zh_TW", {QStringLiteral("fr_FR.UTF-8@euro"), QStringLiteral("zh_TW")}, original);
}

void LanguageTest::the_first_listed_language_decides()
{
    QFETCH(QStringList, ui_languages);
    QFETCH(Language, expected);
    QCOMPARE(language_for(ui_languages), expected);
}

void LanguageTest::a_whole_game_ends_with_the_remark_in_the_language()
{
    MainWindow form;
    // The names are the game's own words, typed: they stay exactly as typed in every language.
    const QString player = QString::fromUtf8(kStartGame.original);
    const QString pc = QString::fromUtf8(kOk.original);
    when_modal("FormNewgame", [&](QWidget* dialog) {
        type_characters(named<QLineEdit>(dialog, "p_name"), player);
        type_characters(named<QLineEdit>(dialog, "pc_name"), pc);
        click(named<QWidget>(dialog, "start_game"));
    });
    start_up(form);
    QCOMPARE(named<QListWidget>(&form, "pcList")->count(), 1);  // the computer opens
    for (const auto& [frame, name] : {std::pair{"Frame1", player}, std::pair{"Frame2", pc}}) {
        QCOMPARE(named<NameFrame>(&form, frame)->name(), name);
        QCOMPARE(named<NameFrame>(&form, frame)->title(), name);
    }

    struct Remark {
        QString title;
        QString text;
        QStringList buttons;
    };
    std::vector<Remark> remarks;
    when_message_box([&](QMessageBox* box) {
        Remark remark{box->windowTitle(), box->text(), {}};
        for (QAbstractButton* button : box->buttons()) remark.buttons << button->text();
        remarks.push_back(remark);
        click(box->buttons().constFirst());
    });
    const GameState& state = form.engine().game.state;
    for (int k = 0; k < kCells; ++k) {
        if (state.crossed_at(k, Side::player) == 0) press(cell(&form, "Command1", k));
    }
    QCOMPARE(remarks.size(), std::size_t(1));

    // The computer opened, so after its own deciding call it has called once more than the player.
    const int player_calls = named<QListWidget>(&form, "playerList")->count();
    const int pc_calls = named<QListWidget>(&form, "pcList")->count();
    QVERIFY(pc_calls == player_calls || pc_calls == player_calls + 1);
    const bool pc_decided = pc_calls > player_calls;
    const int p = score(form, 0);
    const int c = score(form, 1);
    QVERIFY(p >= 5 || c >= 5);
    const int outcome = p == c ? 0 : p > c ? 1 : 2;
    const ExpectedTaunt& expected = taunts_in(language_)[std::size_t((pc_decided ? 3 : 0) + outcome)];
    QCOMPARE(remarks[0].title, QString::fromStdString(expected.title));
    QCOMPARE(remarks[0].text, QString::fromStdString(expected.text));
    QCOMPARE(remarks[0].buttons, QStringList{in(language_, kOk)});
}

void LanguageTest::every_remark_reads_on_one_line()
{
    MainWindow form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // Each remark is a single sentence or two: broken over two lines it strands a word.
    QStringList wrapped;
    int shown = 0;
    for (int remark = 1; remark <= 6; ++remark) {
        when_message_box([&](QMessageBox* box) {
            ++shown;
            const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
            if (label == nullptr || label->text() != box->text()) {
                wrapped << QStringLiteral("%1: no label shows the text").arg(remark);
            } else {
                const QFontMetricsF metrics(label->font(), label);
                const QRectF used = metrics.boundingRect(label->contentsRect(), Qt::TextWordWrap, label->text());
                if (used.height() > metrics.lineSpacing() * 1.5)
                    wrapped << QStringLiteral("%1: \"%2\" takes %3 px in %4 px").arg(remark).arg(label->text())
                                   .arg(used.height()).arg(label->contentsRect().width());
            }
            click(box->buttons().constFirst());
        });
        form.engine().game.view.show_taunt(remark);
    }
    QCOMPARE(shown, 6);
    QVERIFY2(wrapped.isEmpty(), qUtf8Printable(wrapped.join(QLatin1Char('\n'))));
}

void LanguageTest::every_window_shows_the_language()
{
    MainWindow form;
    QString dialog_title;
    QString start;
    QString folded;
    QString open;
    QString name_tip;
    when_modal("FormNewgame", [&](QWidget* dialog) {
        dialog_title = dialog->windowTitle();
        start = named<QPushButton>(dialog, "start_game")->text();
        auto* panel = named<QPushButton>(dialog, "showform");
        folded = panel->text();
        click(panel);
        open = panel->text();
        name_tip = named<QLineEdit>(dialog, "p_name")->toolTip();
        click(named<QWidget>(dialog, "start_game"));
    });
    start_up(form);
    QVERIFY(make_active(&form));

    QString help_title;
    when_modal("HelpForm", [&](QWidget* help) {
        help_title = help->windowTitle();
        help->close();
    });
    named<QAction>(&form, "help_form")->trigger();
    QString about_title;
    when_modal("FormAbout", [&](QWidget* about) {
        about_title = about->windowTitle();
        about->close();
    });
    named<QAction>(&form, "about")->trigger();

    const auto action = [&form](const char* name) { return named<QAction>(&form, name)->text(); };
    const auto menu = [&form](const char* name) { return named<QMenu>(&form, name)->title(); };
    const struct {
        const char* what;
        QString shown;
        QString expected;
    } texts[] = {
        {"main window", form.windowTitle(), QStringLiteral("RAVLO! --- ") + in(language_, kMainTitle)},
        {"game menu", menu("game"), in(language_, kGameMenu)},
        {"new game item", action("newgame"), in(language_, kNewGame)},
        {"restart item", action("reast"), in(language_, kRestart)},
        {"exit item", action("exit_menu"), in(language_, kExit)},
        {"help menu", menu("help"), in(language_, kHelpMenu)},
        {"help item", action("help_form"), in(language_, kHelpTopics)},
        {"about item", action("about"), in(language_, kAbout)},
        {"new-game dialog", dialog_title, in(language_, kNewGameTitle)},
        {"start button", start, in(language_, kStartGame)},
        {"folded panel button", folded, in(language_, kPanelFolded)},
        {"open panel button", open, in(language_, kPanelOpen)},
        {"name box tooltip", name_tip, in(language_, kNameTip)},
        {"help window", help_title, in(language_, kHelpTitle)},
        {"about window", about_title, in(language_, kAboutTitle)},
    };
    int wrong = 0;
    for (const auto& text : texts) wrong += !shows(text.what, text.shown, text.expected);
    QCOMPARE(wrong, 0);
    // The tooltip hints at the name code in every language.
    QVERIFY2(name_tip.contains(QLatin1String("Vantrel")), qUtf8Printable(name_tip));
}

void LanguageTest::texts_are_set_in_the_language_face()
{
    MainWindow form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const struct {
        const char* what;
        QFont font;
    } fonts[] = {
        {"window font", window_font()},
        {"label font", label_font()},
        {"list font", list_font()},
        {"application font", QApplication::font()},
        {"menu bar", form.menuBar()->font()},
        {"score", named<QLabel>(&form, "getline(0)")->font()},
        {"called numbers", named<QListWidget>(&form, "pcList")->font()},
        {"player's cell", cell(&form, "Command1", 0)->font()},
        {"new-game dialog", named<QWidget>(&form.new_game_dialog(), "start_game")->font()},
    };
    const QStringList face = face_of(language_);
    for (const auto& [what, font] : fonts) {
        const QString family = QFontInfo(font).family();
        QVERIFY2(face.contains(family), qUtf8Printable(QStringLiteral("%1 is drawn in %2").arg(QLatin1String(what), family)));
    }
    // The Simplified face comes with its own bold, which the scores and open cells are drawn in.
    if (language_ == Language::simplified) QCOMPARE(QRawFont::fromFont(label_font()).styleName(), QStringLiteral("Bold"));
}

// A crossed cell's regular digits on red. Drawn once, the Simplified face's
// soft strokes came out dark red, with few pixels near black; the original's
// bitmaps are black. Counted: the caption's pixels near black.
void LanguageTest::digits_on_red_are_black()
{
    if (language_ == Language::english) QSKIP("English's hinted face is dark enough on red");
    MainWindow form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    CellButton* taken = cell(&form, "Command1", 0);
    taken->setText(QStringLiteral("38"));
    taken->set_bold(false);
    taken->set_colour(cell_qcolor(CellColour::red));
    const QImage image = taken->grab().toImage().convertToFormat(QImage::Format_RGB32);
    int dark = 0;
    // Inside the bevel: the red face and the caption on it.
    for (int y = 2; y < image.height() - 2; ++y) {
        for (int x = 2; x < image.width() - 2; ++x) {
            if (qGray(image.pixel(x, y)) < 16) ++dark;
        }
    }
    // "38": the original's bitmaps give 41; the Simplified face drawn once 13, twice over 31 on
    // Linux, and twice over 19 under Wine, whose FreeType blends its greys a little lighter.
    QVERIFY2(dark >= 16, qUtf8Printable(QStringLiteral("%1 pixels near black").arg(dark)));
}

void LanguageTest::every_character_is_in_the_face()
{
    // A character the face lacks is drawn in whatever face the system falls back
    // on: another design, weight and height in the middle of a word.
    MainWindow form;
    QStringList faults;
    when_modal("FormNewgame", [&](QWidget* dialog) {
        click(named<QPushButton>(dialog, "showform"));  // the advanced panel's words too
        faults << texts_out_of_face(dialog);
        click(named<QWidget>(dialog, "start_game"));
    });
    start_up(form);
    QVERIFY(make_active(&form));
    faults << texts_out_of_face(&form);
    for (const auto& [window, item] : {std::pair{"HelpForm", "help_form"}, std::pair{"FormAbout", "about"}}) {
        when_modal(window, [&](QWidget* shown) {
            faults << texts_out_of_face(shown);
            shown->close();
        });
        named<QAction>(&form, QString::fromLatin1(item))->trigger();
    }
    for (const ExpectedTaunt& taunt : taunts_in(language_)) {
        const QString text = QString::fromStdString(taunt.text);
        const QString missing = not_in_face(window_font(), text);
        if (!missing.isEmpty()) faults << QStringLiteral("remark \"%1\" lacks %2").arg(text, missing);
    }
    QVERIFY2(faults.isEmpty(), qUtf8Printable(faults.join(QLatin1Char('\n'))));
}

void LanguageTest::qt_own_words_follow_the_language_data()
{
    QTest::addColumn<QByteArray>("source");
    // Items of a name box's context menu, as QLineEdit words them in English.
    for (const char* source : {"&Undo", "Cu&t", "&Copy", "&Paste", "Select All"}) {
        QTest::newRow(source) << QByteArray(source);
    }
}

void LanguageTest::qt_own_words_follow_the_language()
{
    QFETCH(QByteArray, source);
    MainWindow form;
    const std::unique_ptr<QMenu> menu(named<QLineEdit>(&form.new_game_dialog(), "p_name")->createStandardContextMenu());
    QStringList items;
    // The shortcut, where the platform shows one, follows a tab.
    for (const QAction* item : menu->actions()) items << item->text().section(QLatin1Char('\t'), 0, 0);

    // The original and the Simplified translation take Qt's words from Qt's own translations.
    const QString english = QString::fromLatin1(source);
    QString expected = english;
    const QString file = language_ == Language::original ? QStringLiteral("qtbase_zh_TW")
                         : language_ == Language::simplified ? QStringLiteral("qtbase_zh_CN")
                                                              : QString();
    if (!file.isEmpty()) {
        const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
        QTranslator qt;
        QVERIFY2(qt.load(file, folder),
                 qUtf8Printable(QStringLiteral("%1.qm is missing from %2: Qt's own translations come with the "
                                               "Debian package qt6-translations-l10n (scripts/ensure-deps.sh test)")
                                    .arg(file, folder)));
        expected = qt.translate("QLineEdit", source.constData());
        QVERIFY2(!expected.isEmpty() && expected != english, qUtf8Printable(file + QLatin1String(": ") + expected));
        QVERIFY2(!items.contains(english), qUtf8Printable(items.join(QLatin1Char('|'))));
    }
    QVERIFY2(items.contains(expected),
             qUtf8Printable(expected + QLatin1String(" is not in ") + items.join(QLatin1Char('|'))));
}

QTEST_MAIN(LanguageTest)
#include "language_test.moc"
