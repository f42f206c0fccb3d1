// SPDX-License-Identifier: GPL-3.0-or-later
#include "monkey/monkey_world.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTest>
#include <QWindow>

#include "ui/dialogs/new_game_dialog.h"
#include "ui/dialogs/hand_entry_dialog.h"
#include "ui/dialogs/about_window.h"
#include "ui/dialogs/help_window.h"
#include "ui/cell_accessible.h"
#include "ui/modal_loop.h"
#include "ui/program_end.h"
#include "ui/start_up.h"

namespace ravlo::monkey {
namespace {

// Mouse time as the window system counts it; a gap longer than a double-click
// interval after every release, unless a double click is wanted.
int& mouse_clock()
{
    static int now = 1000;
    return now;
}

// Synchronous delivery through the window system's entry point, without the
// event processing that QTest's helpers add: the monkey's next step must run
// only from an event loop, never from inside the delivery of its last input.
void mouse(QWindow* window, QPoint at, Qt::MouseButtons state, Qt::MouseButton button, QEvent::Type type,
           Qt::KeyboardModifiers modifiers)
{
    qt_handleMouseEvent(window, at, window->mapToGlobal(at), state, button, type, modifiers, mouse_clock());
}

}  // namespace

World::World(std::uint64_t seed) : random_(seed), form_(new MainWindow(random_))
{
    set_program_end([this] { ++program_ends_; });
}

World::~World()
{
    delete form_.data();
    set_program_end({});
}

QWidget* World::window(WindowRole role) const
{
    switch (role) {
    case WindowRole::main: return form_.data();
    case WindowRole::new_game: return form_->findChild<NewGameDialog*>();
    case WindowRole::hand_entry: return form_->findChild<HandEntryDialog*>();
    case WindowRole::help: return form_->findChild<HelpWindow*>();
    case WindowRole::about: return form_->findChild<AboutWindow*>();
    case WindowRole::taunt: return form_->findChild<QMessageBox*>(QStringLiteral("taunt"));
    case WindowRole::popup: return QApplication::activePopupWidget();
    }
    return nullptr;
}

bool World::front(WindowRole& role, bool modal_only) const
{
    if (!modal_only && QApplication::activePopupWidget()) {
        role = WindowRole::popup;
        return true;
    }
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible()) {
        role = WindowRole::main;
        return true;
    }
    for (WindowRole r : {WindowRole::taunt, WindowRole::hand_entry, WindowRole::new_game, WindowRole::help,
                         WindowRole::about}) {
        if (window(r) == modal) {
            role = r;
            return true;
        }
    }
    return false;
}

void World::run_main()
{
    start_up(*form_);
}

bool World::deliver(const Event& event)
{
    QWidget* target = window(event.window);
    if (!target || !target->isVisible() || !target->windowHandle()) return false;
    const auto modifiers = Qt::KeyboardModifiers(event.modifiers);
    switch (event.kind) {
    case EventKind::press: press(target, event); break;
    case EventKind::menu: choose_menu_item(event); break;
    case EventKind::key: send_key(target, event.key, modifiers, key_text(event.key, modifiers)); break;
    case EventKind::type:
        if (modifiers & Qt::ControlModifier) send_key(target, Qt::Key_A, Qt::ControlModifier, QString());
        for (int i = 0; i < event.text.size();) {
            // One character per key, a surrogate pair as one.
            const int length = event.text[i].isHighSurrogate() && i + 1 < event.text.size() ? 2 : 1;
            if (!target || !target->isVisible()) break;
            send_key(target, Qt::Key_unknown, Qt::NoModifier, event.text.mid(i, length));
            i += length;
        }
        break;
    case EventKind::close: target->close(); break;
    case EventKind::assist: assist(target, event); break;
    }
    return true;
}

void World::assist(QWidget* target, const Event& event)
{
    QObject* control = target->findChild<QObject*>(event.control);
    QAccessibleInterface* node = control ? QAccessible::queryAccessibleInterface(control) : nullptr;
    QAccessibleActionInterface* actions = node ? node->actionInterface() : nullptr;
    if (!actions) return;
    actions->doAction(event.button == 2 ? CellAccessible::undo_action() : QAccessibleActionInterface::pressAction());
    // The press arrives on the loop's next turn; here, so that whatever it opens runs inside this delivery.
    QCoreApplication::sendPostedEvents(control, QEvent::MetaCall);
}

void World::press(QWidget* target, const Event& event)
{
    const auto button = Qt::MouseButton(event.button);
    const auto modifiers = Qt::KeyboardModifiers(event.modifiers);
    QPointer<QWindow> window = target->windowHandle();
    for (int click = 0; click < event.clicks && window; ++click) {
        ++mouse_clock();
        mouse(window, event.at, button, button, QEvent::MouseButtonPress, modifiers);
        // The press may have opened and closed whole windows; the release goes
        // where the pointer is, to the window if it still exists.
        ++mouse_clock();
        QWindow* release_to = window ? window.data() : form_->windowHandle();
        mouse(release_to, event.at, Qt::NoButton, button, QEvent::MouseButtonRelease, modifiers);
    }
    mouse_clock() += 1000;
}

void World::choose_menu_item(const Event& event)
{
    auto* action = form_->findChild<QAction*>(event.control);
    QMenuBar* bar = form_->menuBar();
    QMenu* menu = nullptr;
    for (QMenu* candidate : bar->findChildren<QMenu*>()) {
        if (action && candidate->actions().contains(action)) menu = candidate;
    }
    if (!menu) return;
    // The title in the bar opens the menu; nothing opens while a modal window blocks the bar.
    const QPoint title = bar->mapTo(form_.data(), bar->actionGeometry(menu->menuAction()).center());
    Event open;
    open.at = title;
    press(form_.data(), open);
    if (!menu->isVisible() || !menu->windowHandle()) return;
    QPointer<QMenu> popup(menu);
    Event pick;
    pick.at = menu->actionGeometry(action).center();
    press(menu, pick);
    // The item ran (and may have run whole windows); a menu still open is dismissed.
    if (popup && popup->isVisible()) send_key(popup, Qt::Key_Escape, Qt::NoModifier, key_text(Qt::Key_Escape, {}));
}

void World::send_key(QWidget* target, int key, Qt::KeyboardModifiers modifiers, const QString& text)
{
    QPointer<QWindow> window = target->windowHandle();
    if (!window) return;
    qt_handleKeyEvent(window, QEvent::KeyPress, key, modifiers, text);
    if (window) qt_handleKeyEvent(window, QEvent::KeyRelease, key, modifiers, text);
}

QString key_text(int key, Qt::KeyboardModifiers modifiers)
{
    if (modifiers & (Qt::ControlModifier | Qt::AltModifier)) return QString();
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return QStringLiteral("\r");
    case Qt::Key_Escape: return QStringLiteral("\x1b");
    case Qt::Key_Tab: return QStringLiteral("\t");
    case Qt::Key_Backspace: return QStringLiteral("\b");
    case Qt::Key_Delete: return QStringLiteral("\x7f");
    case Qt::Key_Space: return QStringLiteral(" ");
    default: break;
    }
    if (key >= Qt::Key_A && key <= Qt::Key_Z) {
        const char letter = char((modifiers & Qt::ShiftModifier ? 'A' : 'a') + (key - Qt::Key_A));
        return QString(QLatin1Char(letter));
    }
    return QString();
}

}  // namespace ravlo::monkey
