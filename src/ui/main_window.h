// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window: both boards, the covers over the computer's board, the
// scores, the lists of called numbers, and the menus "遊戲(G)" and "說明(H)".
// It owns the engine of the run; the controls are its board view.

#include <QMainWindow>

#include <memory>

#include "core/random_source.h"
#include "setup/engine.h"
#include "ui/qt_board_view.h"

class QAction;

namespace ravlo {

class NewGameDialog;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);
    // The same window drawing its chance from `random`, which must outlive it: a run that a test can replay.
    explicit MainWindow(RandomSource& random, QWidget* parent = nullptr);
    ~MainWindow() override;

    Engine& engine() { return engine_; }
    const BoardControls& controls() const { return view_.controls(); }

    // The new-game dialog, built on first use and kept for the whole run.
    NewGameDialog& new_game_dialog();

    // "新的一局": reset, then the new-game start (NewGameDialog::run()); returns once it is over.
    void new_game();
    // "重新開始": the same player's board again against a reshuffled computer (nothing before a deal).
    void restart();
    // "說明主題" and "關於...": the help and about windows, modally.
    void show_help();
    void show_about();

protected:
    // Closing the main window ends the program; if ending returns (tests), the window stays.
    void closeEvent(QCloseEvent* event) override;

private:
    MainWindow(RandomSource* random, QWidget* parent);
    void build_board();
    void build_menus();

    QtBoardView view_;
    std::unique_ptr<RandomSource> own_random_;  // the clock, unless a source was given
    Engine engine_;
    NewGameDialog* new_game_dialog_ = nullptr;
};

}  // namespace ravlo
