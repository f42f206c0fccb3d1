// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The hand-entry dialog "亂數": the player lays out 1..25 by hand.

#include <QDialog>

#include <functional>
#include <memory>

namespace ravlo {

class Engine;

class HandEntryDialog : public QDialog {
    Q_OBJECT
public:
    // How a showing ended.
    enum class Outcome { started, back, closed };

    // `pc_starts` is asked at the start button, as the new-game dialog's choice stands then.
    HandEntryDialog(Engine& engine, std::function<bool()> pc_starts, QWidget* parent = nullptr);
    ~HandEntryDialog() override;

    // One modal showing: activation (an empty board), then the player's input,
    // until the start button (game started), the back button (the caller shows
    // the new-game dialog again) or the close box.
    Outcome run();

private:
    // Mouse-downs on the dialog's own background: the right button undoes.
    void mousePressEvent(QMouseEvent* event) override;
    // No key closes the entry: only the close box, back and start end it.
    void keyPressEvent(QKeyEvent* event) override;
    // The close box: the next showing comes as a new window would.
    void closeEvent(QCloseEvent* event) override;

    struct Private;
    std::unique_ptr<Private> d;
};

}  // namespace ravlo
