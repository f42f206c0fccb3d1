// SPDX-License-Identifier: GPL-3.0-or-later
// The help and about windows: fixed frames, exact texts and places, and
// controls that do nothing when used.

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QScrollBar>
#include <QTextEdit>
#include <QWindow>
#include <QTimer>

#include "ui/cell_button.h"
#include "ui/dialogs/about_window.h"
#include "ui/dialogs/help_window.h"
#include "ui/modal_loop.h"
#include "ui/start_up.h"

using namespace ravlo;

namespace {

// Compares the help and about windows with literal names, captions, texts and rectangles, then
// tries to disturb them with mouse and keyboard. Each slot builds its own windows, so the slots
// share nothing but the application that initTestCase prepares before the first of them.
// check_frame and check_labels hold the comparisons both windows go through, and snapshot turns
// the about window into strings that can be compared before and after input. The modal slots queue
// a zero-delay timer before run_modal, because the checks after that call need what the timer's
// callback recorded while the window was up.
struct Expected {
    const char* name;
    QString text;
    QRect place;
};

// A failing check in this helper returns from the helper only, so the calling slot runs on and may
// report further failures that follow from the first.
void check_frame(QDialog& window, const QString& name, const QString& caption, QSize client)
{
    QCOMPARE(window.objectName(), name);
    QCOMPARE(window.windowTitle(), caption);
    // Equal minimum and maximum sizes are what keep the player from resizing the window.
    QCOMPARE(window.minimumSize(), client);
    QCOMPARE(window.maximumSize(), client);
    const Qt::WindowFlags flags = window.windowFlags();
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    // The mask is non-zero if either flag is set, so both buttons have to be absent.
    QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QVERIFY(!window.windowIcon().isNull());

    auto* image = window.findChild<QLabel*>(QStringLiteral("Image1"));
    QVERIFY(image);
    QCOMPARE(image->geometry(), QRect(16, 16, 32, 32));
    // QPixmap::size counts the picture's own pixels, so this is a separate rule from the label's
    // geometry above.
    QCOMPARE(image->pixmap().size(), QSize(32, 32));
}

// Finds labels by object name and compares places relative to each label's parent. A label that is
// not in the list goes unnoticed.
void check_labels(QDialog& window, std::initializer_list<Expected> labels)
{
    for (const Expected& e : labels) {
        auto* label = window.findChild<QLabel*>(QLatin1String(e.name));
        QVERIFY2(label, e.name);
        QCOMPARE(label->text(), e.text);
        QCOMPARE(label->geometry(), e.place);
    }
}

// Everything a user could see change in the about window.
QStringList snapshot(AboutWindow& about)
{
    QStringList state;
    // The search is recursive, so parts inside the text box, such as its viewport and scroll bars,
    // are recorded too. The list follows child order, which means that raising a widget also
    // changes the snapshot.
    for (QWidget* child : about.findChildren<QWidget*>()) {
        QString text;
        if (auto* label = qobject_cast<QLabel*>(child)) text = label->text();
        if (auto* button = qobject_cast<QPushButton*>(child)) text = button->text();
        if (auto* box = qobject_cast<QTextEdit*>(child)) text = box->toPlainText();
        // The two-string arg fills %1 and %2 in one pass, so a marker in the object name is not
        // filled with the text. A visible, enabled Command1(0) captioned 8 gives
        // "Command1(0)|8|1|1"; a widget of another kind has an empty second field.
        state << QStringLiteral("%1|%2|%3|%4").arg(child->objectName(), text).arg(child->isVisible()).arg(child->isEnabled());
    }
    state << QStringLiteral("visible %1").arg(about.isVisible());
    return state;
}

}  // namespace

class HelpAboutTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The windows as the game shows them: its style and fonts.
    void initTestCase() { prepare_application(*qobject_cast<QApplication*>(qApp)); }
    void help_window();
    void about_window();
    void about_magic_square();
    void about_controls_change_nothing();
    void windows_open_modally_and_close();
    void credit_text_fits_its_box();
    void no_key_closes_help_or_about();
};

void HelpAboutTest::help_window()
{
    HelpWindow help;
    check_frame(help, QStringLiteral("HelpForm"), QStringLiteral("說明主題"), QSize(312, 124));
    check_labels(help, {
        {"Label1", QStringLiteral("在一開始雙方都有25格，其中排好1~25不規則順序的數字，在輪到你時，選擇其中一格數字劃掉，電腦也會選擇其中一格數字劃掉，劃掉的五格成一直線(直的、橫的、斜的皆可)，直到一方有直線五條時，即告勝利。"), QRect(56, 16, 241, 65)},
        {"Label3", QStringLiteral("電腦放話的情形一共有六種(2x3)，分別是你點的/電腦點 x 你贏/平手/電腦贏"), QRect(56, 88, 233, 33)},
    });
    // The text is far longer than one line of a 241 pixel wide label, so it needs wrapping to use
    // the 65 pixels of height.
    QVERIFY(help.findChild<QLabel*>(QStringLiteral("Label1"))->wordWrap());
}

void HelpAboutTest::about_window()
{
    AboutWindow about;
    // The caption says V1.00 while Label2 says V 1.01. Each is compared as it stands, so a change
    // to one does not carry over to the other.
    check_frame(about, QStringLiteral("FormAbout"), QStringLiteral("關於   Ravlo V1.00.exe"), QSize(399, 153));
    check_labels(about, {
        {"Label2", QStringLiteral("Ravlo V 1.01.exe"), QRect(56, 24, 121, 17)},
        {"Label1", QStringLiteral("本程式有兩大密技，一是在填數字的時候，使輸入的每一行的相加為65(如右圖每行相加為15)，另一個就自己找吧，找到你會\"如有神助\""), QRect(24, 96, 265, 41)},
        {"Label7", QStringLiteral("但請不要把本程式用在不當用途"), QRect(48, 72, 177, 17)},
        {"Label8", QStringLiteral("本程式如有任何BUG或是想看原始碼歡迎來e-mail告訴我"), QRect(16, 56, 337, 17)},
    });
    // Only the horizontal centre bit is tested; the vertical alignment is left open.
    QVERIFY(about.findChild<QLabel*>(QStringLiteral("Label8"))->alignment() & Qt::AlignHCenter);

    auto* credit = about.findChild<QTextEdit*>(QStringLiteral("Text1"));
    QVERIFY(credit);
    QCOMPARE(credit->geometry(), QRect(160, 16, 225, 33));
    // The tooltip spells out a 5x5 square that bears out Label1's hint: its first row is
    // 17+24+1+8+15 = 65, and its first column 17+23+4+10+11 = 65.
    QCOMPARE(credit->toolTip(), QStringLiteral("第一行:17.24.1.8.15,第二:23.5.7.14.16 ,4.6.13.20.22,10.12.19.21.3,11.18.25.2.9"));
    QVERIFY(credit->isReadOnly());
    QVERIFY(credit->textInteractionFlags() & Qt::TextSelectableByMouse);
    // A block is a paragraph, not a line on screen, so wrapping does not affect this count.
    QCOMPARE(credit->document()->blockCount(), 2);
    for (QTextBlock block = credit->document()->begin(); block.isValid(); block = block.next()) {
        QVERIFY(!block.text().isEmpty());
        // The mask strips the vertical bits, which would otherwise make the equality fail.
        QCOMPARE(block.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    }

    // The circle lies past the right edge: it is never seen.
    auto* shape = about.findChild<QLabel*>(QStringLiteral("Shape1"));
    QVERIFY(shape);
    QCOMPARE(shape->geometry(), QRect(448, 16, 9, 9));
    // The shape starts at 448 and the window is held to a width of 399.
    QVERIFY(shape->x() >= about.width());

    // Where they overlap, the controls listed first lie in front.
    const QWidgetList children = [&] {
        QWidgetList list;
        // Qt paints sibling widgets in child order, later ones on top, so an index in this list
        // serves as depth. Children that are not widgets are left out.
        for (QObject* child : about.children()) {
            if (auto* widget = qobject_cast<QWidget*>(child)) list << widget;
        }
        return list;
    }();
    auto depth = [&](const char* name) {
        return children.indexOf(about.findChild<QWidget*>(QLatin1String(name)));
    };
    QVERIFY(depth("Command1(0)") > depth("Text1"));
    // Text1 starts at x 160 and Label2 covers x 56 to 176, so 17 columns are shared and the order
    // decides what is seen there.
    QVERIFY(depth("Text1") > depth("Label2"));
    QVERIFY(depth("Image1") > depth("Label1"));
    // Label8 covers y 56 to 72 and Label7 starts at 72: they share a single row.
    QVERIFY(depth("Label7") > depth("Label8"));
}

void HelpAboutTest::about_magic_square()
{
    AboutWindow about;
    const char* captions[9] = {"8", "1", "6", "3", "5", "7", "4", "9", "2"};
    int rows[3] = {};
    int columns[3] = {};
    for (int k = 0; k < 9; ++k) {
        // The lookup filters by type as well as name, so a plain QPushButton of this name would
        // not be found.
        auto* button = about.findChild<CellButton*>(QStringLiteral("Command1(%1)").arg(k));
        QVERIFY(button);
        QCOMPARE(button->text(), QLatin1String(captions[k]));
        // Cells are 25 pixels wide but 24 apart, so neighbours overlap by one pixel. For k = 5 the
        // column is 2 and the row 1, which gives x 360 and y 96.
        QCOMPARE(button->geometry(), QRect(312 + 24 * (k % 3), 72 + 24 * (k / 3), 25, 25));
        QCOMPARE(button->colour(), QColor(0, 255, 0));
        // The first row adds 8+1+6 and the first column 8+3+4, both 15. The diagonals are not
        // added up.
        rows[k / 3] += button->text().toInt();
        columns[k % 3] += button->text().toInt();
    }
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(rows[i], 15);
        QCOMPARE(columns[i], 15);
    }
}

void HelpAboutTest::about_controls_change_nothing()
{
    AboutWindow about;
    about.show();
    // The snapshot records visibility, so it must wait until the window is really up.
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    const QStringList before = snapshot(about);
    // Catches a separate window opened by a control, which the snapshot of the about window's own
    // children could miss.
    const int windows_before = QApplication::topLevelWidgets().size();

    for (int k = 0; k < 9; ++k) {
        auto* button = about.findChild<QPushButton*>(QStringLiteral("Command1(%1)").arg(k));
        QTest::mouseClick(button, Qt::LeftButton);
        QTest::mouseClick(button, Qt::RightButton);
        button->setFocus();
        QTest::keyClick(button, Qt::Key_Space);
        QTest::keyClick(button, Qt::Key_Return);
    }
    auto* credit = about.findChild<QTextEdit*>(QStringLiteral("Text1"));
    credit->setFocus();
    // In a scroll area the viewport, not the outer widget, receives mouse events.
    QTest::mouseClick(credit->viewport(), Qt::LeftButton);
    QTest::keyClicks(credit, QStringLiteral("typed"));
    QTest::keyClick(credit, Qt::Key_Backspace);
    QTest::keyClick(credit, Qt::Key_Delete);
    QTest::keyClick(credit, Qt::Key_Return);
    QTest::keyClick(credit, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(credit, Qt::Key_X, Qt::ControlModifier);

    // The last entry of the snapshot is the window's own visibility, so a key or click that closed
    // the window would show up here as well.
    QCOMPARE(snapshot(about), before);
    QCOMPARE(QApplication::topLevelWidgets().size(), windows_before);
}

void HelpAboutTest::windows_open_modally_and_close()
{
    QWidget owner;
    owner.show();
    HelpWindow help(&owner);
    AboutWindow about(&owner);
    for (QDialog* window : {static_cast<QDialog*>(&help), static_cast<QDialog*>(&about)}) {
        bool was_modal = false;
        QWidget* active_modal = nullptr;
        // The timer fires once run_modal processes events. The lambda only records what it sees
        // and then closes the window, so that the checks can follow in the slot itself.
        QTimer::singleShot(0, window, [&] {
            was_modal = window->isModal() || window->windowModality() != Qt::NonModal;
            active_modal = QApplication::activeModalWidget();
            window->close();
        });
        run_modal(window);
        QVERIFY(was_modal);
        // Being flagged modal is not enough: the window must also be the one that blocks the
        // others while it is up.
        QCOMPARE(active_modal, window);
        QVERIFY(window->isHidden());
    }
}

void HelpAboutTest::credit_text_fits_its_box()
{
    // Run at every scale: the box and its font grow together, the text must fit whole.
    AboutWindow about;
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    auto* credit = about.findChild<QTextEdit*>(QStringLiteral("Text1"));
    QCOMPARE(credit->size(), QSize(225, 33));
    QCOMPARE(credit->font(), about.font());  // the dialog's own font

    const QStringList lines = credit->toPlainText().split(QLatin1Char('\n'));
    QVERIFY(lines.size() >= 1 && lines.size() <= 2);
    // Passing the viewport makes the metrics follow the device the text is drawn on.
    const QFontMetricsF metrics(credit->font(), credit->viewport());
    const qreal margin = credit->document()->documentMargin();
    // The document keeps its margin on each side of the text, so the usable width and height are
    // each two margins less than the area inside the frame.
    const QRectF room = QRectF(credit->contentsRect()).adjusted(margin, margin, -margin, -margin);
    for (const QString& line : lines) {
        QVERIFY(!line.trimmed().isEmpty());
        QVERIFY2(metrics.horizontalAdvance(line) <= room.width(),
                 qPrintable(QStringLiteral("%1: %2 > %3").arg(line).arg(metrics.horizontalAdvance(line)).arg(room.width())));
    }
    QVERIFY2(lines.size() * metrics.lineSpacing() <= room.height(),
             qPrintable(QStringLiteral("%1 lines of %2 > %3").arg(lines.size()).arg(metrics.lineSpacing()).arg(room.height())));

    // As laid out: no line wraps, and the document is no taller than what the box shows.
    int laid_lines = 0;
    for (QTextBlock block = credit->document()->begin(); block.isValid(); block = block.next()) {
        // A paragraph that wraps counts two or more laid-out lines, which pushes the sum above the
        // number of lines in the plain text.
        laid_lines += block.layout()->lineCount();
    }
    QCOMPARE(laid_lines, int(lines.size()));
    QVERIFY2(credit->document()->size().height() <= credit->viewport()->height(),
             qPrintable(QStringLiteral("%1 > %2").arg(credit->document()->size().height()).arg(credit->viewport()->height())));

    // The player cannot bring anything more into view: nothing scrolls.
    credit->setFocus();
    // Clicking near the bottom right corner puts the cursor towards the end of the text, where
    // moving further would scroll if there were more.
    QTest::mouseClick(credit->viewport(), Qt::LeftButton, Qt::NoModifier, credit->viewport()->rect().bottomRight() - QPoint(2, 2));
    for (Qt::Key k : {Qt::Key_Down, Qt::Key_PageDown, Qt::Key_End}) QTest::keyClick(about.windowHandle(), k, Qt::ControlModifier);
    QCOMPARE(credit->verticalScrollBar()->value(), 0);
    QCOMPARE(credit->verticalScrollBar()->maximum(), 0);
    QCOMPARE(credit->horizontalScrollBar()->maximum(), 0);
}

void HelpAboutTest::no_key_closes_help_or_about()
{
    struct KeyPress {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    };
    const KeyPress keys[] = {
        {Qt::Key_Escape, Qt::NoModifier}, {Qt::Key_Escape, Qt::ShiftModifier}, {Qt::Key_Return, Qt::NoModifier},
        {Qt::Key_Enter, Qt::KeypadModifier}, {Qt::Key_Space, Qt::NoModifier}, {Qt::Key_F4, Qt::AltModifier},
        {Qt::Key_F4, Qt::ControlModifier}, {Qt::Key_W, Qt::ControlModifier}, {Qt::Key_Q, Qt::ControlModifier},
        {Qt::Key_Tab, Qt::NoModifier},   {Qt::Key_Backspace, Qt::NoModifier},  {Qt::Key_Delete, Qt::NoModifier},
        {Qt::Key_F1, Qt::NoModifier},        {Qt::Key_F10, Qt::NoModifier},
        {Qt::Key_Menu, Qt::NoModifier},  {Qt::Key_A, Qt::NoModifier},          {Qt::Key_Down, Qt::NoModifier},
    };
    QWidget owner;
    owner.show();
    HelpWindow help(&owner);
    AboutWindow about(&owner);
    for (QDialog* window : {static_cast<QDialog*>(&help), static_cast<QDialog*>(&about)}) {
        // Collects each key that hides the window instead of stopping at the first, so one run
        // names them all.
        QStringList closed_by;
        bool up_after_keys = false;
        QTimer::singleShot(0, window, [&] {
            QVERIFY(QTest::qWaitForWindowActive(window));
            // The about window is tried a second time with its text box focused, since that box
            // sees keys before the dialog does. The help window has no Text1 and gets one pass.
            QList<QWidget*> focus_on = {window};
            if (auto* credit = window->findChild<QTextEdit*>(QStringLiteral("Text1"))) focus_on << credit;
            for (QWidget* focus : focus_on) {
                for (const KeyPress& k : keys) {
                    // Focus is set again before each key because a key such as Tab can move it.
                    focus->setFocus(Qt::TabFocusReason);
                    QTest::keyClick(window->windowHandle(), k.key, k.modifiers);
                    if (!window->isVisible()) {
                        closed_by << QKeySequence(k.key | k.modifiers).toString();
                        // Brings the window back so that the remaining keys still have something
                        // to act on.
                        window->show();
                    }
                }
            }
            up_after_keys = window->isVisible() && QApplication::activeModalWidget() == window;
            window->close();  // the close box
        });
        run_modal(window);
        QVERIFY2(closed_by.isEmpty(), qPrintable(window->objectName() + QLatin1Char(' ') + closed_by.join(QLatin1Char(' '))));
        QVERIFY(up_after_keys);
        QVERIFY(window->isHidden());
    }
}

// QTEST_MAIN creates the QApplication before any slot runs, which is what lets initTestCase cast
// qApp.
QTEST_MAIN(HelpAboutTest)
#include "help_about_test.moc"
