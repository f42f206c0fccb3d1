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
class UserNum;

class FormNewgame : public QDialog {
    Q_OBJECT
public:
    FormNewgame(Engine& engine, QWidget* parent);
    ~FormNewgame() override;

    // The start: the button "開始遊戲", or Enter in a name box.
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
    // Caption, size and tag of the panel button, in that order.
    void set_panel(bool open);
    void resize_for_panel(bool open);

    // The parts of the start; see form_newgame_start.cpp.
    bool deal_or_hand_entry();
    bool show_again_for_waiting_start();
    void finish_start();
    UserNum& hand_entry();

    Engine& engine_;
    QLineEdit* p_name_ = nullptr;
    QLineEdit* pc_name_ = nullptr;
    QRadioButton* pc_start_ = nullptr;
    QRadioButton* you_start_ = nullptr;
    QRadioButton* pc_decide_ = nullptr;
    QRadioButton* player_decide_ = nullptr;
    QScrollBar* hscroll1_ = nullptr;
    QLineEdit* winline_txt_ = nullptr;
    QPushButton* showform_ = nullptr;
    QPushButton* start_game_ = nullptr;
    UserNum* user_num_ = nullptr;

    // Showings made for a start that is waiting below them in hand entry's "上一步".
    int reshown_for_waiting_start_ = 0;
    bool start_handed_down_ = false;
};

}  // namespace ravlo
