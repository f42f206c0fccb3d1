// SPDX-License-Identifier: GPL-3.0-or-later
// The new-game start, from the first showing of the dialog to a game on the board.
//
// One loop, top to bottom: show the dialog until it is started; deal at random,
// or hide it and run hand entry; and while the player goes back from hand entry,
// show the dialog again. Every showing runs from this one frame, so a thousand
// trips back and forth need no more stack than one.

#include "ui/dialogs/new_game_dialog.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "setup/new_game_start.h"
#include "ui/dialogs/hand_entry_dialog.h"
#include "ui/modal_loop.h"

namespace ravlo {

void NewGameDialog::run()
{
    bool went_back = false;
    for (;;) {
        if (!show_until_started()) {
            // Closed with its close box. Closed after "上一步", the start that
            // led to hand entry still finishes, with the values the closing restored.
            if (went_back) finish_start();
            return;
        }
        Game& game = engine_.game;
        clear_called_lists(game);
        if (panel_button_->property("tag").toString() == QLatin1String("H")) {
            // Only the size and the tag: the caption is set again at the next showing.
            resize_for_panel(false);
            panel_button_->setProperty("tag", QStringLiteral("S"));
        }
        set_target(game.state, target_text_->text().toInt());
        if (pc_decide_->isChecked()) {
            random_deal(engine_, pc_start_->isChecked());
            break;
        }
        if (!player_decide_->isChecked()) break;
        hide();
        if (hand_entry().run() != HandEntryDialog::Outcome::back) break;
        went_back = true;
    }
    finish_start();
}

bool NewGameDialog::show_until_started()
{
    started_ = false;
    run_modal(this);
    return started_;
}

void NewGameDialog::start()
{
    // The loop in run() goes on from here, with the dialog still shown: it is
    // hidden only once the game is dealt (or hand entry takes over).
    started_ = true;
    leave_modal(this);
}

// Hides the dialog, writes the names into the main window's frames, applies the name code.
void NewGameDialog::finish_start()
{
    hide();
    show_names(engine_.game, player_name_->text().toStdString(), pc_name_->text().toStdString());
}

HandEntryDialog& NewGameDialog::hand_entry()
{
    if (!hand_entry_) {
        hand_entry_ = new HandEntryDialog(engine_, [this] { return pc_start_->isChecked(); }, parentWidget());
    }
    return *hand_entry_;
}

}  // namespace ravlo
