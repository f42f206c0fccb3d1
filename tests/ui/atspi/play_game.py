# SPDX-License-Identifier: GPL-3.0-or-later
"""Plays one game of the running ravlo through AT-SPI alone, as a screen reader
would, and checks what the accessibility tree tells on the way:

- the new-game dialog's start button is pressed by its accessible action;
- every cell tells its board and place, and nothing else, in its description;
- while the covers lie on the computer's board, its cells are named as covered,
  no node of it carries a digit (but for its place, which English tells in
  digits), and in the main window only the player's cells, the lists and the
  scores do;
- pressing a player's cell by its accessible action calls the number: the list
  grows by that number, the cell turns checked and says so in its name, and
  the bus carries the state and name changes;
- played to the end, the closing remark arrives as an alert window that
  announces itself on opening, and once it is
  answered the computer's cells read their numbers like the player's.

Every word is checked in the language the game was started in, named by
RAVLO_ATSPI_LANGUAGE: "en" for English, the original texts when unset.
"""

import os
import re
import sys
import time
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

# AT-SPI 2.46 (Debian 12) names the push-button role "push button"; later releases say "button".
BUTTON_ROLES = ("push button", "button")

# Action names are read through the call that every libatspi still has.
warnings.filterwarnings("ignore", category=DeprecationWarning)

DIGIT = re.compile(r"[0-9\uff10-\uff19]")

# What the game says in the language it runs in (RAVLO_ATSPI_LANGUAGE, the original
# when unset): the source texts, and English as translations/ravlo_en.ts words it.
WORDS = {
    "original": {
        "player_prefix": "你的格子，",
        "computer_prefix": "電腦的格子，",
        "place": "第%1橫列，第%2直行",
        "crossed": " 已消去",
        "covered": "蓋著",
        "start": "開始遊戲",
        "player_score": "你的分數 ",
        "computer_score": "電腦的分數 ",
        "player_list": "你點過的數字",
        "separator": "、",
        "alert": "電腦放話 - ",
        "ordinals": ("一", "二", "三", "四", "五"),
    },
    "en": {
        "player_prefix": "your cell, ",
        "computer_prefix": "computer’s cell, ",
        "place": "row %1, column %2",
        "crossed": " crossed out",
        "covered": "covered",
        "start": "Start",
        "player_score": "Your score ",
        "computer_score": "Computer’s score ",
        "player_list": "Numbers you called",
        "separator": ", ",
        "alert": "Computer taunt #",
        "ordinals": ("1", "2", "3", "4", "5"),
    },
}
SAID = WORDS[os.environ.get("RAVLO_ATSPI_LANGUAGE") or "original"]
# A cell's description starts with its board.
PLAYER_CELL = SAID["player_prefix"]
COMPUTER_CELL = SAID["computer_prefix"]
CROSSED = SAID["crossed"]
START = SAID["start"]
SCORES = (SAID["player_score"], SAID["computer_score"])
ALERT = SAID["alert"]
# Where a cell sits, as its description tells it after the board's words.
PLACES = [SAID["place"].replace("%1", row).replace("%2", column)
          for row in SAID["ordinals"] for column in SAID["ordinals"]]
PLACE_DESCRIPTIONS = {board + place for board in (PLAYER_CELL, COMPUTER_CELL) for place in PLACES}


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


def pump(seconds=0.0):
    """Lets the event listeners run, for at least `seconds`."""
    end = time.monotonic() + seconds
    context = GLib.MainContext.default()
    while True:
        while context.pending():
            context.iteration(False)
        if time.monotonic() >= end:
            return
        time.sleep(0.02)


def wait_for(what, predicate, timeout=10.0):
    end = time.monotonic() + timeout
    while True:
        result = predicate()
        if result:
            return result
        if time.monotonic() > end:
            raise Failure(f"timed out waiting for {what}")
        pump(0.05)


def children(node):
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child is not None:
            yield child


def walk(node):
    yield node
    for child in children(node):
        yield from walk(child)


def states(node):
    return {s.value_nick for s in node.get_state_set().get_states()}


def everything_said(node):
    """Every text a screen reader can get from this one node."""
    said = [node.get_name() or "", node.get_description() or ""]
    interfaces = node.get_interfaces()
    if "Text" in interfaces:
        said.append(Atspi.Text.get_text(node, 0, Atspi.Text.get_character_count(node)) or "")
    if "Value" in interfaces:
        said.append(str(Atspi.Value.get_current_value(node)))
    said.extend(f"{k}={v}" for k, v in (node.get_attributes() or {}).items())
    return said


def press(node, action="Press"):
    for i in range(Atspi.Action.get_n_actions(node)):
        if Atspi.Action.get_action_name(node, i) == action:
            check(Atspi.Action.do_action(node, i), f"action {action} refused by {node.get_name()!r}")
            return
    raise Failure(f"{node.get_role_name()} {node.get_name()!r} has no action {action}")


def find_app(name, timeout=15.0):
    def look():
        desktop = Atspi.get_desktop(0)
        for app in children(desktop):
            if app.get_name() == name:
                return app
        return None

    return wait_for(f"the application {name!r} on the bus", look, timeout)


class Board:
    """The main window's nodes, read afresh."""

    def __init__(self, app):
        frames = [n for n in children(app) if n.get_role_name() == "frame"]
        check(len(frames) == 1, f"expected one main window, found {len(frames)}")
        self.window = frames[0]
        nodes = list(walk(self.window))
        self.nodes = nodes
        self.player = [n for n in nodes if (n.get_description() or "").startswith(PLAYER_CELL)]
        self.computer = [n for n in nodes if (n.get_description() or "").startswith(COMPUTER_CELL)]
        self.lists = [n for n in nodes if n.get_role_name() == "list"]
        check(len(self.player) == 25, f"expected 25 player's cells, found {len(self.player)}")
        # 25 cells and 25 covers.
        check(len(self.computer) == 50, f"expected 50 computer's cells and covers, found {len(self.computer)}")
        check(len(self.lists) == 2, f"expected two lists, found {len(self.lists)}")

    def list_items(self, side):
        return [c.get_name() for c in children(self.lists[side])]


def number_of(cell):
    name = cell.get_name()
    return name[: -len(CROSSED)] if name.endswith(CROSSED) else name


def told(node):
    """Everything said by a node but its place on the board. The place is fixed
    words, which in English carry the row and column: no number of the game."""
    said = everything_said(node)
    if said[1] in PLACE_DESCRIPTIONS:
        del said[1]
    return said


def check_places(board):
    """Each cell tells which board it is on and where, and nothing more: each
    place once on the player's board, twice on the computer's (cell and cover)."""
    player = sorted(n.get_description() for n in board.player)
    check(player == sorted(PLAYER_CELL + p for p in PLACES), f"the player's cells are described {player}")
    computer = sorted(n.get_description() for n in board.computer)
    check(computer == sorted(2 * [COMPUTER_CELL + p for p in PLACES]),
          f"the computer's cells are described {computer}")


def check_no_leak(app, when):
    board = Board(app)
    for node in board.computer:
        for text in told(node):
            check(not DIGIT.search(text), f"{when}: a covered computer's cell says {text!r}")
        check(node.get_child_count() == 0, f"{when}: a computer's cell has children")
        check(number_of(node) in ("?", SAID["covered"]),
              f"{when}: a covered computer's cell is named {node.get_name()!r}")
    allowed = set(map(id, board.player + board.lists))
    allowed |= {id(c) for lst in board.lists for c in children(lst)}
    for node in board.nodes:
        if id(node) in allowed:
            continue
        said = told(node)
        if node.get_role_name() == "label" and any(s.startswith(SCORES) for s in said):
            continue
        for text in said:
            check(not DIGIT.search(text),
                  f"{when}: {node.get_role_name()} {node.get_name()!r} says {text!r}")
    return board


def main():
    app = find_app("Ravlo")
    events = []

    def heard(event):
        events.append((event.type, event.source.get_name() if event.source else None, event.any_data))

    listener = Atspi.EventListener.new(heard)
    for kind in ("object:state-changed:checked", "object:property-change:accessible-name",
                 "object:property-change:accessible-description", "object:property-change:accessible-value",
                 "object:children-changed", "window:create", "window:activate"):
        listener.register(kind)

    # The new-game dialog is waiting; its start button is pressed as a screen reader user would.
    dialog = wait_for("the new-game dialog", lambda: next(
        (n for n in children(app) if n.get_role_name() == "dialog" and "showing" in states(n)), None))
    start = next((n for n in walk(dialog) if n.get_role_name() in BUTTON_ROLES and n.get_name() == START), None)
    check(start is not None, f"no button {START!r} in the new-game dialog")
    press(start)

    wait_for("the deal", lambda: all(DIGIT.search(c.get_name() or "") for c in Board(app).player))
    pump(0.3)
    board = check_no_leak(app, "after the deal")
    check_places(board)
    numbers = sorted(int(number_of(c)) for c in board.player)
    check(numbers == list(range(1, 26)), f"the player's cells read {numbers}")
    print("after the deal: 25 player's cells read 1 to 25; each cell tells its place; the covered board says no number")

    # One call by the press action.
    cell = next(c for c in board.player if "checked" not in states(c) and "sensitive" in states(c))
    number = number_of(cell)
    before = board.list_items(0)
    events.clear()
    press(cell)
    wait_for("the called number in the player's list", lambda: len(Board(app).list_items(0)) == len(before) + 1)
    pump(0.3)
    board = Board(app)
    check(board.list_items(0)[-1] == number, f"list ends with {board.list_items(0)[-1]!r}, called {number!r}")
    called = next(c for c in board.player if number_of(c) == number)
    check("checked" in states(called), "the called cell is not checked")
    check(called.get_name() == number + CROSSED, f"the called cell reads {called.get_name()!r}")
    heard_types = {(t, s) for t, s, _ in events}
    check(("object:state-changed:checked", number + CROSSED) in heard_types,
          f"no checked-state event from the called cell; heard {sorted(heard_types)}")
    check(("object:property-change:accessible-name", number + CROSSED) in heard_types,
          f"no name event from the called cell; heard {sorted(heard_types)}")
    mine = board.lists[0]
    check(mine.get_name() == SAID["player_list"], f"the player's list is named {mine.get_name()!r}")
    check(mine.get_description().split(SAID["separator"])[-1] == number,
          f"the player's list says {mine.get_description()!r}")
    check(("object:property-change:accessible-description", SAID["player_list"]) in heard_types,
          f"no description event from the player's list; heard {sorted(heard_types)}")
    scores = sorted(n.get_name() for n in board.nodes if (n.get_name() or "").startswith(SCORES))
    check(len(scores) == 2, f"the scores read {scores}")
    check_no_leak(app, "after a call")
    print(f"called {number} by the press action: list {board.list_items(0)} described {mine.get_description()!r},"
          f" cell reads {called.get_name()!r}, scores {scores}")

    # On to the end of the game, checking after every call.
    events.clear()
    alert = None
    for _ in range(25):
        alert = next((n for n in children(app) if n.get_role_name() == "alert" and "showing" in states(n)), None)
        if alert:
            break
        board = check_no_leak(app, "during the game")
        open_cells = [c for c in board.player if "checked" not in states(c) and "sensitive" in states(c)]
        check(open_cells, "no cell left to call and no closing remark")
        count = len(board.list_items(0))
        press(open_cells[0])
        alert = wait_for("the next call or the closing remark", lambda: next(
            (n for n in children(app) if n.get_role_name() == "alert" and "showing" in states(n)), None)
            or len(Board(app).list_items(0)) > count)
        if alert is True:
            alert = None
    check(alert is not None, "the game never ended")
    said = [t for n in walk(alert) for t in everything_said(n) if t]
    check(any(t.startswith(ALERT) for t in said), f"the alert says {said}")
    pump(0.3)
    from_alert = sorted({t for t, source, _ in events if (source or "").startswith(ALERT)})
    check(from_alert, f"the alert told the screen reader nothing; heard {sorted({(t, s) for t, s, _ in events})}")
    print(f"closing remark read as an alert: {said}; it sent {from_alert}")
    ok = next((n for n in walk(alert) if n.get_role_name() in BUTTON_ROLES), None)
    check(ok is not None, "the alert has no button")
    press(ok)

    def computer_cells():
        # The covers keep saying "?" and are no longer on view.
        return [c for c in Board(app).computer if c.get_name() != "?"]

    wait_for("the uncovered board", lambda: all(DIGIT.search(c.get_name() or "") for c in computer_cells()))
    revealed = sorted(int(number_of(c)) for c in computer_cells())
    check(revealed == list(range(1, 26)), f"the uncovered computer's cells read {revealed}")
    print("after the game: the computer's cells read 1 to 25")
    return 0


if __name__ == "__main__":
    try:
        sys.exit(main())
    except Failure as failure:
        print(f"FAIL: {failure}")
        sys.exit(1)
