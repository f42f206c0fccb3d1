// SPDX-License-Identifier: GPL-3.0-or-later
#include "monkey/game_snapshot.h"

#include <QLabel>
#include <QListWidget>

#include "ui/cell_button.h"
#include "ui/cell_colours.h"
#include "ui/main_window.h"
#include "ui/name_frame.h"

namespace ravlo::monkey {
namespace {

// Copies the main window's controls and the engine's state into a GameSnapshot, which afterwards
// answers questions without touching the window. Two snapshots can therefore be compared across an
// input. In the arrays kept by side, index 0 is the player and 1 the computer.
bool is_red(const CellButton* button) { return button->colour() == cell_qcolor(CellColour::red); }

QStringList list_items(const QListWidget* list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i) texts << list->item(i)->text();
    return texts;
}

}  // namespace

bool GameSnapshot::frozen() const
{
    for (Byte flag : state.crossed) {
        if (!flag) return false;
    }
    return true;
}

int GameSnapshot::cell_of(Side side, const QString& number) const
{
    for (int k = 0; k < kCells; ++k) {
        if (cell(side, k).caption == number) return k;
    }
    return -1;
}

QString GameSnapshot::fingerprint() const
{
    QString text;
    // Flags of 0 and 1 become the characters 0 and 1. Further on, each cell adds its caption and
    // two letters, so a crossed "7" on the player's board reads "7rn" and an uncrossed one "7gb".
    for (Byte b : state.crossed) text += QChar(u'0' + b);
    for (Byte b : state.line_done) text += QChar(u'0' + b);
    text += QStringLiteral("|%1 %2 %3|").arg(state.win_limit).arg(state.magic_board).arg(state.pc_turn_count);
    for (const auto& board : boards) {
        for (const BoardCell& c : board) text += c.caption + (c.red ? u'r' : u'g') + (c.bold ? u'b' : u'n');
    }
    for (int k = 0; k < kCells; ++k) text += QChar(cover_visible[k] ? u'v' : u'h') + QChar(cover_red[k] ? u'r' : u'g');
    for (int s = 0; s < 2; ++s) text += u'|' + scores[s] + u'|' + lists[s].join(u',') + u'|' + names[s];
    return text;
}

GameSnapshot take_snapshot(MainWindow& form)
{
    GameSnapshot shot;
    shot.state = form.engine().game.state;
    const BoardControls& c = form.controls();
    for (int k = 0; k < kCells; ++k) {
        for (int s = 0; s < 2; ++s) {
            const CellButton* button = s == 0 ? c.player_cells[k] : c.pc_cells[k];
            shot.boards[s][k] = {button->text(), is_red(button), button->is_bold()};
        }
        // Visibility is asked relative to the form, so a cover counts as hidden only if it, or a
        // parent below the form, was hidden, not because the form itself is not showing.
        shot.cover_visible[k] = c.covers[k]->isVisibleTo(&form);
        shot.cover_red[k] = is_red(c.covers[k]);
    }
    for (int s = 0; s < 2; ++s) {
        shot.scores[s] = c.scores[s]->text();
        shot.lists[s] = list_items(c.lists[s]);
        shot.names[s] = c.frames[s]->name();
    }
    return shot;
}

}  // namespace ravlo::monkey
