// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/hand_entry_dialog.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

#include <array>
#include <string>

#include "setup/engine.h"
#include "setup/hand_entry.h"
#include "setup/hand_placed_start.h"
#include "ui/app_icon.h"
#include "ui/cell_button.h"
#include "ui/cell_colours.h"
#include "ui/dialogs/dialog_keys.h"
#include "ui/fixed_window.h"
#include "ui/modal_loop.h"
#include "ui/place.h"
#include "ui/twips.h"

namespace ravlo {
namespace {

// Where the dialog appears when it is created.
const QPoint kDesignPosition(px(5445), px(3270));

QPushButton* make_button(QWidget* parent, const char* name, const QString& caption, int left)
{
    auto* button = place(new QPushButton(caption, parent), name, twips_rect(left, 2640, 975, 375));
    button->setAutoDefault(false);
    return button;
}

}  // namespace

struct HandEntryDialog::Private final : HandEntryView {
    Private(HandEntryDialog* dialog, Engine& engine, std::function<bool()> pc_starts)
        : dialog(dialog), engine(engine), pc_starts(std::move(pc_starts))
    {
    }

    void set_decide_caption(int cell, const std::string& text) override
    {
        decide[cell]->setText(QString::fromStdString(text));
    }
    void set_decide_colour(int cell, CellColour colour) override { decide[cell]->set_colour(cell_qcolor(colour)); }
    void set_start_enabled(bool enabled) override { start->setEnabled(enabled); }

    void build();
    void start_game();
    void go_back();

    HandEntryDialog* dialog;
    Engine& engine;
    std::function<bool()> pc_starts;
    std::array<CellButton*, kCells> decide{};
    QPushButton* back = nullptr;
    QPushButton* reast_num = nullptr;
    QPushButton* start = nullptr;
    HandEntry entry{*this};
    Outcome outcome = Outcome::closed;
};

void HandEntryDialog::Private::build()
{
    dialog->setObjectName(QStringLiteral("user_num"));
    //: The title of the window where the player places the numbers by hand (the original's
    //: word means "random"); name it as the new-game dialog names that choice. 207 px wide.
    dialog->setWindowTitle(HandEntryDialog::tr("亂數"));
    // A small tool window: close box only, and no place in the task bar. Windows
    // gives a tool window a sizing frame, fixed size or not, unless told the frame
    // is fixed; other platforms ignore that hint.
    dialog->setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                           | Qt::MSWindowsFixedSizeDialogHint);
    dialog->setWindowIcon(app_icon());
    dialog->setFixedSize(px(3105), px(3090));
    dialog->move(kDesignPosition);
    // The border colour of an active window is the 3D face colour on the classic
    // desktop; the palette's button face is the nearest thing every style has.
    dialog->setBackgroundRole(QPalette::Button);
    dialog->setAutoFillBackground(true);

    //: Above the cells, centred in a label of 149 x 44 px whose last 4 px lie under the
    //: cells: two lines. The blanks push the second half onto the second line; a line
    //: break does as well. Word the right click as the cells' spoken action.
    QLabel* label = add_text(dialog, "Label1", HandEntryDialog::tr("用滑鼠左鍵填入數字  ,         用滑鼠右鍵取消上一個數字"),
                             twips_rect(240, 120, 2235, 660), Qt::AlignHCenter);
    // The blanks lay the two halves out on two lines; a screen reader gets the words.
    label->setAccessibleName(label->text().simplified());

    for (int i = 0; i < kCells; ++i) {
        auto* cell = place(new CellButton(dialog), QStringLiteral("decide(%1)").arg(i),
                           twips_rect(720 + 360 * (i % 5), 720 + 360 * (i / 5), 375, 375));
        cell->set_pickable(true);
        cell->set_place(CellRole::entry, i);
        QObject::connect(cell, &CellButton::pressed_with, dialog, [this, i](Qt::MouseButton button) {
            if (button == Qt::LeftButton) entry.place_number(i);
            else if (button == Qt::RightButton) entry.undo_last_number();
        });
        decide[i] = cell;
    }

    //: A button of 65 x 25 px: back to the new-game dialog.
    back = make_button(dialog, "back", HandEntryDialog::tr("上一步"), 120);
    //: A button of 65 x 25 px: takes every placed number off, to place them again.
    reast_num = make_button(dialog, "reast_num", HandEntryDialog::tr("重新再填"), 1080);
    //: A button of 65 x 25 px (57 px for its text, in any face the language may get):
    //: starts the game; word it as the new-game dialog's start button.
    start = make_button(dialog, "start", HandEntryDialog::tr("開始遊戲"), 2040);
    start->setEnabled(false);
    QObject::connect(back, &QPushButton::clicked, dialog, [this] { go_back(); });
    QObject::connect(reast_num, &QPushButton::clicked, dialog, [this] { entry.reset_hand_entry(); });
    QObject::connect(start, &QPushButton::clicked, dialog, [this] { start_game(); });
}

void HandEntryDialog::Private::start_game()
{
    place_hand_numbers(engine.game, entry.placed());
    outcome = Outcome::started;
    dialog->hide();
    start_hand_placed_game(engine, pc_starts && pc_starts());
}

void HandEntryDialog::Private::go_back()
{
    // The new-game dialog is shown again by the start that opened us, once our
    // loop has ended: one level of waiting per use, never a deeper stack.
    start->setEnabled(false);
    outcome = Outcome::back;
    dialog->hide();
}

HandEntryDialog::HandEntryDialog(Engine& engine, std::function<bool()> pc_starts, QWidget* parent)
    : QDialog(parent), d(std::make_unique<Private>(this, engine, std::move(pc_starts)))
{
    d->build();
}

HandEntryDialog::~HandEntryDialog() = default;

HandEntryDialog::Outcome HandEntryDialog::run()
{
    d->outcome = Outcome::closed;
    d->entry.reset_hand_entry();
    run_modal(this);
    return d->outcome;
}

void HandEntryDialog::mousePressEvent(QMouseEvent* event)
{
    // Presses that a label or a disabled button passed on are not the background's.
    const bool on_background = childAt(event->position().toPoint()) == nullptr;
    if (on_background && event->button() == Qt::RightButton) d->entry.undo_last_number();
    event->accept();
}

void HandEntryDialog::keyPressEvent(QKeyEvent* event)
{
    window_key(this, event);
}

void HandEntryDialog::closeEvent(QCloseEvent* event)
{
    // The next showing is that of a new window: at the design place, and with
    // the focus on the first control once it is shown.
    event->accept();
    move(kDesignPosition);
    if (QWidget* focused = focusWidget()) focused->clearFocus();
}

}  // namespace ravlo
