// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One input of the monkey, recorded as data so that a run can be replayed with
// inputs left out. An input names the window it goes to and, for the mouse, a
// point in that window; whatever lies there when it is replayed receives it.

#include <QPoint>
#include <QString>

#include <vector>

namespace ravlo::monkey {

// The windows of the game, by the part they play.
// `popup`: a menu open in front of them all (a name box's context menu).
enum class WindowRole { main, new_game, hand_entry, help, about, taunt, popup };

enum class EventKind {
    press,  // a mouse button goes down and up (once or twice) at `at` in the window
    menu,   // the menu bar of the main window, then the item `control`
    key,    // one key with modifiers, sent to the window
    type,   // text typed into the window's focused control, one character at a time;
            // with Ctrl among the modifiers after Ctrl+A, so that it replaces the whole text
    close,  // the close box of the window
    assist, // an assistive technology's action on the cell named `control`: button 1 its
            // press, button 2 the undo of a hand-entry cell
};

struct Event {
    EventKind kind = EventKind::press;
    WindowRole window = WindowRole::main;
    QString control;  // press: what lay under the point when it was chosen; menu: the item's name
    QPoint at;        // press: window coordinates
    int button = 1;   // press: Qt::MouseButton
    int clicks = 1;   // press: 2 for a double click
    int key = 0;      // key: Qt::Key
    int modifiers = 0;
    QString text;     // type: the characters; key: the key's text
};

using Events = std::vector<Event>;

QString role_name(WindowRole role);
QString kind_name(EventKind kind);

// One line per event; parse_event() reads it back.
QString describe(const Event& event);
bool parse_event(const QString& line, Event& event);

}  // namespace ravlo::monkey
