// SPDX-License-Identifier: GPL-3.0-or-later
// A player loaded into the real game with LD_PRELOAD, so that the program on
// the compositor is the one users run. It plays with the mouse only: the new
// game dialog's start button, the player's cells until the closing remark, its
// button, "重新開始" and a second game, the help and about windows, and
// "結束" from the menu, which must end the program by itself.
//
// The headless compositor it runs on has no seat, so nothing can reach the
// game from outside. The presses and releases go in where a seat's pointer
// events enter Qt: the platform's window-system queue, on the window under the
// pointer, in that window's coordinates, and only once the compositor has
// mapped the window. A window's close box belongs to the compositor there;
// its close request is the same platform close event. No key is sent: keys
// come only from a seat's keyboard, and without one the Wayland plug-in has
// no input device to route them through.
//
// Prints "wayland_player: ok <step>" for each step on stderr; on a step that
// does not come about in time it prints "wayland_player: FAIL ..." and ends the
// program with status 3.

#include <QAbstractButton>
#include <QApplication>
#include <QGuiApplication>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr int kTickMs = 40;
constexpr int kStepTimeoutMs = 20'000;

[[noreturn]] void fail(const QString& why)
{
    std::fprintf(stderr, "wayland_player: FAIL %s\n", qUtf8Printable(why));
    std::fflush(nullptr);
    std::_Exit(3);
}

void ok(const QString& what)
{
    std::fprintf(stderr, "wayland_player: ok %s\n", qUtf8Printable(what));
}

// A shown top-level window by objectName, or null.
QWidget* shown_window(const QString& name)
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == name && w->isVisible()) return w;
    }
    return nullptr;
}

QWidget* main_window()
{
    return shown_window(QStringLiteral("Form1"));
}

template <typename T>
T* child(QWidget* parent, const QString& name)
{
    T* found = parent ? parent->findChild<T*>(name) : nullptr;
    if (!found) fail(QStringLiteral("no control named %1").arg(name));
    return found;
}

// The compositor has mapped the window: a pointer can be over it.
bool mapped(QWidget* w)
{
    return w && w->isVisible() && w->windowHandle() && w->windowHandle()->isExposed();
}

// A press and a release of the left button over the middle of `rect` (in
// `widget`'s coordinates), for the window that holds it. Both are queued, as a
// seat's events are: a press that opens a modal window returns only when that
// window is done, and the player must go on meanwhile.
void click(QWidget* widget, const QRect& rect)
{
    QWidget* top = widget->window();
    QPointer<QWindow> window = top->windowHandle();
    const QPoint at = widget->mapTo(top, rect.center());
    QTimer::singleShot(0, qApp, [window, at] {
        if (window) QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, at);
    });
    QTimer::singleShot(0, qApp, [window, at] {
        if (window) QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, at);
    });
}

void click(QWidget* widget)
{
    click(widget, widget->rect());
}

QListWidget* calls(const char* list)
{
    return child<QListWidget>(main_window(), QLatin1String(list));
}

QWidget* player_cell(int index)
{
    return child<QWidget>(main_window(), QStringLiteral("Command1(%1)").arg(index));
}

// One step: it waits until `ready` holds, then acts once. A step whose
// `act` returns false is acted on again at the next tick (a game of clicks).
struct Step {
    QString name;
    std::function<bool()> ready;
    std::function<bool()> act;
};

class Player : public QObject {
public:
    Player()
    {
        build();
        QTimer::singleShot(kTickMs, this, [this] { tick(); });
    }

private:
    void tick()
    {
        // Scheduled first: the tick also runs inside a modal window's loop.
        QTimer::singleShot(kTickMs, this, [this] { tick(); });
        if (current_ >= steps_.size()) return;
        Step& step = steps_[current_];
        if (waited_ms_ > kStepTimeoutMs) fail(QStringLiteral("%1: not ready after %2 ms").arg(step.name).arg(waited_ms_));
        waited_ms_ += kTickMs;
        if (!step.ready() || !step.act()) return;
        ok(step.name);
        ++current_;
        waited_ms_ = 0;
    }

    // Waits for a window to be mapped and no other modal window in front of it.
    static std::function<bool()> up(const QString& name)
    {
        return [name] {
            QWidget* w = shown_window(name);
            QWidget* modal = QApplication::activeModalWidget();
            return mapped(w) && (!modal || modal == w);
        };
    }

    // Opens `menu` from the menu bar and chooses `item`.
    void choose(const QString& menu, const QString& item, const QString& what)
    {
        steps_.push_back({QStringLiteral("%1: menu %2 opened").arg(what, menu), up(QStringLiteral("Form1")), [menu] {
                              QWidget* form = main_window();
                              auto* bar = form->findChild<QMenuBar*>();
                              QMenu* popup = child<QMenu>(form, menu);
                              click(bar, bar->actionGeometry(popup->menuAction()));
                              return true;
                          }});
        steps_.push_back({QStringLiteral("%1: %2 chosen").arg(what, item),
                          [menu] { return mapped(child<QMenu>(main_window(), menu)); },
                          [menu, item] {
                              QMenu* popup = child<QMenu>(main_window(), menu);
                              QAction* action = popup->findChild<QAction*>(item);
                              if (!action) fail(QStringLiteral("no menu item %1").arg(item));
                              click(popup, popup->actionGeometry(action));
                              return true;
                          }});
    }

    // Clicks the player's cells in order until the computer's closing remark
    // is up, then answers it with its button.
    void play_to_the_end(const QString& what)
    {
        steps_.push_back({what + QStringLiteral(": cells clicked to the closing remark"),
                          [] { return mapped(main_window()); },
                          [this] {
                              check_last_click();
                              if (mapped(shown_window(QStringLiteral("taunt")))) return true;
                              if (next_cell_ >= 25) fail(QStringLiteral("all 25 cells clicked and no closing remark"));
                              QWidget* cell = player_cell(next_cell_);
                              const QString number = cell->property("text").toString();
                              clicked_ = {next_cell_++, number, calls("playerList")->count(),
                                          called(number)};
                              click(cell);
                              return false;
                          }});
        steps_.push_back({what + QStringLiteral(": closing remark answered"), up(QStringLiteral("taunt")), [] {
                              auto* box = qobject_cast<QMessageBox*>(shown_window(QStringLiteral("taunt")));
                              if (!box || box->buttons().size() != 1) fail(QStringLiteral("the closing remark has no one button"));
                              click(box->buttons().constFirst());
                              return true;
                          }});
        steps_.push_back({what + QStringLiteral(": closing remark gone"),
                          [] { return !shown_window(QStringLiteral("taunt")); }, [this] {
                              next_cell_ = 0;
                              return true;
                          }});
    }

    // Opens a window from the menu, then closes it as the compositor would.
    void open_and_close(const QString& menu, const QString& item, const QString& window)
    {
        choose(menu, item, window);
        steps_.push_back({window + QStringLiteral(" shown and closed"), up(window), [window] {
                              shown_window(window)->windowHandle()->close();
                              return true;
                          }});
        steps_.push_back({window + QStringLiteral(" gone"), [window] { return !shown_window(window); },
                          [] { return true; }});
    }

    void build()
    {
        steps_.push_back({QStringLiteral("on Wayland, the main window and the new-game dialog mapped"),
                          [] {
                              if (QGuiApplication::platformName() != QLatin1String("wayland"))
                                  fail(QStringLiteral("the platform is %1, not wayland").arg(QGuiApplication::platformName()));
                              return mapped(main_window()) && up(QStringLiteral("FormNewgame"))();
                          },
                          [] {
                              click(child<QWidget>(shown_window(QStringLiteral("FormNewgame")), QStringLiteral("start_game")));
                              return true;
                          }});
        steps_.push_back({QStringLiteral("the new-game dialog started a game"),
                          [] { return !shown_window(QStringLiteral("FormNewgame")); }, [] {
                              if (calls("playerList")->count() != 0) fail(QStringLiteral("the player has calls before the first click"));
                              return true;
                          }});
        play_to_the_end(QStringLiteral("first game"));

        // 重新開始 keeps the player's board and clears both lists.
        steps_.push_back({QStringLiteral("the player's board noted"), up(QStringLiteral("Form1")), [this] {
                              board_.clear();
                              for (int k = 0; k < 25; ++k) board_.push_back(player_cell(k)->property("text").toString());
                              return true;
                          }});
        choose(QStringLiteral("game"), QStringLiteral("reast"), QStringLiteral("重新開始"));
        steps_.push_back({QStringLiteral("重新開始 cleared the calls and kept the board"),
                          [] { return calls("playerList")->count() == 0; }, [this] {
                              if (calls("pcList")->count() != 0) fail(QStringLiteral("the computer's calls outlived 重新開始"));
                              for (int k = 0; k < 25; ++k) {
                                  if (player_cell(k)->property("text").toString() != board_[static_cast<size_t>(k)])
                                      fail(QStringLiteral("cell %1 changed under 重新開始").arg(k));
                              }
                              return true;
                          }});
        play_to_the_end(QStringLiteral("second game"));

        open_and_close(QStringLiteral("help"), QStringLiteral("help_form"), QStringLiteral("HelpForm"));
        open_and_close(QStringLiteral("help"), QStringLiteral("about"), QStringLiteral("FormAbout"));

        choose(QStringLiteral("game"), QStringLiteral("exit_menu"), QStringLiteral("結束"));
        // The program ends inside that click; still being here is a failure.
        steps_.push_back({QStringLiteral("the program ended"), [this] { return waited_ms_ > 3000; },
                          []() -> bool { fail(QStringLiteral("the program is still running 3 s after 結束")); }});
    }

    static bool called(const QString& number)
    {
        return !calls("playerList")->findItems(number, Qt::MatchExactly).isEmpty()
               || !calls("pcList")->findItems(number, Qt::MatchExactly).isEmpty();
    }

    // A fresh number is taken at once; a crossed cell takes nothing.
    void check_last_click()
    {
        if (clicked_.cell < 0) return;
        const Clicked last = clicked_;
        clicked_ = {};
        const int now = calls("playerList")->count();
        if (last.was_called ? now != last.calls_before : now != last.calls_before + 1)
            fail(QStringLiteral("cell %1 (%2, %3): %4 calls before the click, %5 after")
                     .arg(last.cell)
                     .arg(last.number, last.was_called ? QStringLiteral("crossed") : QStringLiteral("fresh"))
                     .arg(last.calls_before)
                     .arg(now));
    }

    struct Clicked {
        int cell = -1;
        QString number;
        int calls_before = 0;
        bool was_called = false;
    };

    std::vector<Step> steps_;
    std::size_t current_ = 0;
    int waited_ms_ = 0;
    int next_cell_ = 0;
    Clicked clicked_;
    std::vector<QString> board_;
};

void start_playing()
{
    new Player;
}

// Runs when the library is loaded, before the program's main(); Qt calls the
// routine when the application object is constructed.
[[maybe_unused]] const bool registered = [] {
    qAddPreRoutine(start_playing);
    return true;
}();

}  // namespace
