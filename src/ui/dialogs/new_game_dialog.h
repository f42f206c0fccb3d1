// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The new-game dialog "新遊戲": names, and in a folded-away panel who calls
// first, random or hand-placed numbers and the number of lines that win.
// Shown modally before every game; hidden (not destroyed) between games so
// that it keeps the user's last choices.

#include <QDialog>

class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace ravlo {

class Engine;
class HandEntryDialog;

class NewGameDialog : public QDialog {
    Q_OBJECT
public:
    NewGameDialog(Engine& engine, QWidget* parent);
    ~NewGameDialog() override;

    // The new-game start: shows this dialog modally until it is started, then
    // deals at random or runs hand entry, and shows this dialog again each time
    // the player goes back from hand entry. Returns once the start is over
    // (a game dealt, or no game: the dialog or hand entry closed).
    void run();

    // The button "開始遊戲", or Enter in a name box: ends the showing that run() waits on.
    void start();

    // Open or close the advanced panel (the button "進階>>" / "進階<<").
    void toggle_panel();

protected:
    // Each showing is one activation: reset the boards, block the player's board, fold the panel.
    void showEvent(QShowEvent* event) override;
    // The close box starts nothing; the next showing starts from the design values.
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();
    void restore_design_values();
    void activate();
    static QString unfold_tip();
    // Caption, tooltip, size and tag of the panel button, in that order.
    void set_panel(bool open);
    void resize_for_panel(bool open);

    // The parts of the start; see new_game_start_loop.cpp.
    // One modal showing; true when it ended by a start, false by the close box.
    bool show_until_started();
    void finish_start();
    HandEntryDialog& hand_entry();

    Engine& engine_;
    QLineEdit* player_name_ = nullptr;    // p_name
    QLineEdit* pc_name_ = nullptr;        // pc_name
    QRadioButton* pc_start_ = nullptr;
    QRadioButton* you_start_ = nullptr;
    QRadioButton* pc_decide_ = nullptr;
    QRadioButton* player_decide_ = nullptr;
    QScrollBar* target_bar_ = nullptr;    // HScroll1: lines to win, minus 2
    QLineEdit* target_text_ = nullptr;    // winline_txt: lines to win
    QPushButton* panel_button_ = nullptr; // showform: folds and unfolds the advanced panel
    QPushButton* start_button_ = nullptr; // start_game
    HandEntryDialog* hand_entry_ = nullptr;

    // Set by start(): the showing that run() waits on ended by a start.
    bool started_ = false;
};

}  // namespace ravlo
