// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Finding the game's controls by name and pressing them the way a user does:
// through the window, so that modality and focus apply as on a desktop.

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "modal_driver.h"
#include "ui/cell_button.h"
#include "ui/dialogs/new_game_dialog.h"
#include "ui/language.h"
#include "ui/main_window.h"
#include "ui/name_frame.h"
#include "ui/program_end.h"
#include "ui/start_up.h"

namespace ravlo::testing {

// Where on the thread's stack the caller runs: the address of a frame. Not the
// address of a local variable: under AddressSanitizer with use-after-return
// detection, locals whose address is taken live on a "fake stack" on the heap,
// one slot after another, so their addresses drift by a slot per call however
// flat the real stack is. Newer sanitizer runtimes (g++ 14 on Debian 13) turn
// that detection on by default; the asan preset turns it on everywhere.
[[gnu::noinline]] inline std::uintptr_t stack_position()
{
    return reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0));
}

template <typename T>
T* named(QObject* parent, const QString& name)
{
    T* found = parent->findChild<T*>(name);
    if (!found) qFatal("no control named %s", qUtf8Printable(name));
    return found;
}
template <typename T>
T* named(QObject* parent, const char* name)
{
    return named<T>(parent, QString::fromUtf8(name));
}

inline CellButton* cell(QObject* form, const char* array, int index)
{
    return named<CellButton>(form, QStringLiteral("%1(%2)").arg(QLatin1String(array)).arg(index));
}

// The headless platform warns about window-manager requests it cannot honour
// (raise, size hints); they say nothing about the game, so keep them out of the log.
// The language CTest started this run for (RAVLO_EXPECT_LANGUAGE): C and zh_TW
// both mean the original; none when the run names none.
inline std::optional<Language> language_asked()
{
    const QString name = qEnvironmentVariable("RAVLO_EXPECT_LANGUAGE");
    if (name == QLatin1String("C") || name == QLatin1String("zh_TW")) return Language::original;
    if (name == QLatin1String("zh_CN")) return Language::simplified;
    if (name == QLatin1String("en")) return Language::english;
    return std::nullopt;
}

inline void quiet_headless_platform_warnings()
{
    static QtMessageHandler previous = nullptr;
    previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& message) {
        if (type == QtWarningMsg && message.startsWith(QLatin1String("This plugin does not support"))) return;
        if (previous) previous(type, context, message);
    });
}

// Every widget test starts like the game does, with a log free of headless-platform noise.
inline void prepare_widget_test()
{
    quiet_headless_platform_warnings();
    prepare_application(*qobject_cast<QApplication*>(qApp));
}

// After each test: no modal step still queued and none that missed its window.
// A failed comparison here counts against the test that just ran.
inline void expect_no_modal_steps_left()
{
    QCOMPARE(cancel_modal_steps(), 0);
    QCOMPARE(std::exchange(missed_modal_steps(), 0), 0);
}

// The cleanup of every widget test: the program's own end put back, and no modal step left over.
inline void finish_widget_test()
{
    set_program_end({});
    expect_no_modal_steps_left();
}

// Makes `window` the active window, as a window manager does when the dialog
// in front of it goes away. (The headless platform leaves the focus on the
// hidden dialog, and qWaitForWindowActive() counts a dialog as its parent.)
inline bool make_active(QWidget* window)
{
    window->activateWindow();
    return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; });
}

// A press and release of `button` in the middle of `widget`, delivered to its window.
inline void press(QWidget* widget, Qt::MouseButton button = Qt::LeftButton)
{
    QWindow* window = widget->window()->windowHandle();
    const QPoint at = widget->mapTo(widget->window(), widget->rect().center());
    QTest::mousePress(window, button, Qt::NoModifier, at);
    QTest::mouseRelease(window, button, Qt::NoModifier, at);
}

// A left click on a button, delivered to its window.
inline void click(QWidget* widget) { press(widget, Qt::LeftButton); }

inline void key(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(window->window()->windowHandle(), key, modifiers);
}

inline std::vector<std::string> items(QListWidget* list)
{
    std::vector<std::string> texts;
    for (int i = 0; i < list->count(); ++i) texts.push_back(list->item(i)->text().toStdString());
    return texts;
}

inline std::vector<std::string> captions(QObject* form, const char* array)
{
    std::vector<std::string> texts;
    for (int i = 0; i < kCells; ++i) texts.push_back(cell(form, array, i)->text().toStdString());
    return texts;
}

// True when the captions are "1".."25" in some order.
inline bool is_dealt(const std::vector<std::string>& texts)
{
    std::vector<bool> seen(26, false);
    for (const std::string& text : texts) {
        const int n = QString::fromStdString(text).toInt();
        if (n < 1 || n > 25 || seen[n] || std::to_string(n) != text) return false;
        seen[n] = true;
    }
    return texts.size() == 25;
}

inline int count_crossed(const GameState& state, Side side)
{
    int count = 0;
    for (int i = 0; i < kCells; ++i) count += state.crossed_at(i, side);
    return count;
}

// Opens the new-game dialog from the menu, lets `setup` change its controls,
// then presses "開始遊戲". Returns once the dialog is hidden.
inline void start_game(MainWindow& form, std::function<void(QWidget*)> setup = {})
{
    when_modal("FormNewgame", [setup](QWidget* dialog) {
        if (setup) setup(dialog);
        click(named<QWidget>(dialog, "start_game"));
    });
    form.findChild<QAction*>(QStringLiteral("newgame"))->trigger();
}

// Types `text` into the box one character (one code point) per key, as a keyboard
// or an input method would: any script, where QTest::keyClicks() takes Latin-1 only.
inline void type_characters(QLineEdit* box, const QString& text)
{
    box->setFocus();
    box->selectAll();
    for (int i = 0; i < text.size();) {
        const int length = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, text.mid(i, length), Qt::NoModifier);
        i += length;
    }
}

// Replaces the text of a name box the way a user would: select all, type.
inline void type_name(QWidget* dialog, const char* box, const QString& text)
{
    auto* edit = named<QLineEdit>(dialog, box);
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

// A shown main window as start-up leaves it, before any dialog: the table the
// widget tests open their dialogs and play their games on.
struct Table {
    Table()
    {
        show_main_window(form);
        if (!QTest::qWaitForWindowExposed(&form)) qFatal("main window not exposed");
    }
    NewGameDialog* dialog() { return &form.new_game_dialog(); }
    template <typename T>
    T* control(const char* name) { return named<T>(dialog(), name); }
    const GameState& state() { return form.engine().game.state; }
    QAction* action(const char* name) { return named<QAction>(&form, name); }
    QGroupBox* frame(const char* name) { return named<QGroupBox>(&form, name); }
    std::vector<std::string> pc_calls() { return items(named<QListWidget>(&form, "pcList")); }
    std::vector<std::string> player_calls() { return items(named<QListWidget>(&form, "playerList")); }
    bool covers_visible()
    {
        for (int k = 0; k < kCells; ++k) {
            if (!cell(&form, "sign", k)->isVisible()) return false;
        }
        return true;
    }
    // Unfolds the new-game dialog's advanced panel unless it is open.
    void open_panel()
    {
        if (control<QPushButton>("showform")->property("tag").toString() != QLatin1String("H")) {
            click(control<QWidget>("showform"));
        }
    }
    // Clicks an option of the advanced panel.
    void choose(const char* option)
    {
        open_panel();
        click(control<QWidget>(option));
    }
    // The player's first uncrossed cell, pressed on the board.
    void call_next()
    {
        int k = 0;
        while (k < kCells && state().crossed_at(k, Side::player)) ++k;
        if (k < kCells) press(cell(&form, "Command1", k));
    }
    MainWindow form;
};

}  // namespace ravlo::testing
