// SPDX-License-Identifier: GPL-3.0-or-later
// The start of the new-game dialog, and how it survives hand entry's "上一步".
//
// A start that chose hand entry waits for the hand-entry dialog. If the player
// goes back from there, this dialog is shown again while that start still
// waits, and the player may start once more, and go back again, any number of
// times. Running each new start inside the showing that the previous one is
// waiting on would grow the stack with every round trip. Instead:
//
//  - the waiting start itself shows the dialog again (show_again_for_waiting_start);
//  - a start pressed in that showing only ends the showing, with the dialog
//    still on screen, and hands its work down (start_handed_down_);
//  - the waiting start then runs the dealing steps again in its own loop,
//    and finally the closing steps once per start that was pressed. Those
//    steps only hide the dialog and write the names, so repeating them
//    changes nothing on screen; one round of them would do, but every start
//    that was pressed gets its own, as if each had finished in turn.
//
// If the dialog shown again is closed with its close box instead, the waiting
// start resumes with the (now design) values and starts nothing new.

#include "setup/form_newgame.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "setup/new_game_start.h"
#include "setup/user_num.h"
#include "ui/modal_loop.h"

namespace ravlo {

void FormNewgame::start()
{
    if (reshown_for_waiting_start_ > 0) {
        // A start is waiting below this showing: let it do the work.
        if (!start_handed_down_) {
            start_handed_down_ = true;
            leave_modal(this);
        }
        return;
    }
    int starts_pressed = 1;
    while (deal_or_hand_entry()) ++starts_pressed;
    for (int i = 0; i < starts_pressed; ++i) finish_start();
}

// Clears the lists, folds the panel, reads the target, then deals at random or
// runs hand entry. True when hand entry went back and the dialog shown again
// was started: the caller runs these steps once more.
bool FormNewgame::deal_or_hand_entry()
{
    Game& game = engine_.game;
    clear_called_lists(game);
    if (showform_->property("tag").toString() == QLatin1String("H")) {
        // Only the size and the tag: the caption is set again at the next showing.
        resize_for_panel(false);
        showform_->setProperty("tag", QStringLiteral("S"));
    }
    set_target(game.state, winline_txt_->text().toStdString());
    if (pc_decide_->isChecked()) {
        random_deal(engine_, pc_start_->isChecked());
        return false;
    }
    if (!player_decide_->isChecked()) return false;
    hide();
    if (hand_entry().run() != UserNum::Outcome::back) return false;
    return show_again_for_waiting_start();
}

// "上一步" of hand entry: this dialog again, modally, activated anew. True when
// it was started (and is still shown), false when it was closed.
bool FormNewgame::show_again_for_waiting_start()
{
    start_handed_down_ = false;
    ++reshown_for_waiting_start_;
    run_modal(this);
    --reshown_for_waiting_start_;
    const bool started = start_handed_down_;
    start_handed_down_ = false;
    return started;
}

// Hides the dialog, writes the names into the main window's frames, applies the name code.
void FormNewgame::finish_start()
{
    hide();
    show_names(engine_.game, p_name_->text().toStdString(), pc_name_->text().toStdString());
}

UserNum& FormNewgame::hand_entry()
{
    if (!user_num_) {
        user_num_ = new UserNum(engine_, [this] { return pc_start_->isChecked(); }, parentWidget());
    }
    return *user_num_;
}

}  // namespace ravlo
