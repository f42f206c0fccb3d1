// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/new_game_dialog.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QShowEvent>

#include <limits>
#include <utility>

#include "core/number_text.h"
#include "setup/engine.h"
#include "setup/reset_boards.h"
#include "ui/app_icon.h"
#include "ui/dialogs/dialog_keys.h"
#include "ui/fitted_label.h"
#include "ui/fixed_window.h"
#include "ui/game_fonts.h"
#include "ui/place.h"
#include "ui/twips.h"

namespace ravlo {
namespace {

// The client area with the panel folded away, and open (2560 twips high, rounded up
// so that the frames' lower edges stay inside).
const QSize kFoldedSize(px(2745), px(1860));
const QSize kOpenSize(px(4545), px(2560 + 14));
// Where the dialog appears when it is created.
const QPoint kDesignPosition(px(2850), px(2925));

}  // namespace

NewGameDialog::NewGameDialog(Engine& engine, QWidget* parent) : QDialog(parent), engine_(engine)
{
    setObjectName(QStringLiteral("FormNewgame"));
    //: The new-game dialog's title; the dialog is 191 px wide when folded.
    setWindowTitle(tr("新遊戲"));
    setWindowIcon(app_icon());
    setWindowFlags(Qt::Dialog | kFixedWindowHints);
    setFont(window_font());
    build();
    restore_design_values();
    move(kDesignPosition);
}

NewGameDialog::~NewGameDialog() = default;

void NewGameDialog::build()
{
    auto* image = place(new QLabel(this), "Image1", twips_rect(240, 120, 480, 480));
    image->setPixmap(app_icon().pixmap(32, 32));
    //: Beside the icon at the top of the new-game dialog: one line of 113 px.
    place(new QLabel(tr("歡迎來到Ravlo遊戲"), this), "Label1", twips_rect(840, 240, 1695, 255));
    // The name boxes lie over the ends of their labels: fit the labels' texts beside them.
    const int beside_name_box = px(1440 - 120);
    //: Left of the player's name box, which covers all past its first 88 px; a longer
    //: text is squeezed. A screen reader names the box by it.
    auto* p_label = place(new FittedLabel(tr("請輸入您的大名:"), this), "Label2",
                          twips_rect(120, 720, 1455, 255));
    p_label->set_fit_width(beside_name_box);
    player_name_ = place(new QLineEdit(this), "p_name", twips_rect(1440, 720, 1215, 270),
                    //: The player's name box's tooltip, hinting at the name code: keep "Vantrel"
                    //: as it is, and "divine help" as the about window words it.
                    tr("不想輸入就打Vantrel吧 , 用我的名字保證\"如有神助\" !"));
    //: The blanks set the word just left of the computer's name box, as the
    //: label above ends at the player's; a blank is a quarter of a character wide, and
    //: the box covers all past the first 88 px. A screen reader names the box by it.
    auto* pc_label = place(new FittedLabel(tr("                    電腦:"), this), "Label3",
                           twips_rect(120, 1080, 1575, 255));
    pc_label->set_fit_width(beside_name_box);
    pc_name_ = place(new QLineEdit(this), "pc_name", twips_rect(1440, 1080, 1215, 270),
                     //: The computer's name box's tooltip: whose name to give the computer.
                     tr("當然是打你仇人的名字"));
    // A screen reader names each box by the label in front of it.
    for (auto [label, box] : {std::pair{p_label, player_name_}, std::pair{pc_label, pc_name_}}) {
        label->setBuddy(box);
        box->setAccessibleName(label->accessibleName());
    }
    //: The start button (105 x 25 px) and its tooltip; the hand-entry window's start button says the same.
    start_button_ = place(new QPushButton(tr("開始遊戲"), this), "start_game",
                        twips_rect(120, 1440, 1575, 375), tr("開始遊戲"));
    panel_button_ = place(new QPushButton(this), "showform", twips_rect(1680, 1440, 975, 375), unfold_tip());
    // No button is the dialog's default: Enter presses the focused button only
    // (keyPressEvent), and in a name box it starts.
    start_button_->setAutoDefault(false);
    panel_button_->setAutoDefault(false);

    //: The title of the frame that holds the number of lines that wins; the frame is 169 px wide.
    auto* frame3 = place(new QGroupBox(tr("勝利條件"), this), "Frame3", twips_rect(120, 1920, 2535, 615));
    //: The blanks leave room for the scroll bar with the number of lines on it,
    //: which lies over them; a blank is a quarter of a character wide. The label is
    //: 121 px wide and reads with the number: "get 5 lines".
    place(new FittedLabel(tr("得到                 條勝利"), frame3),
                         "Label4", twips_rect(360, 240, 1815, 255));
    target_bar_ = place(new QScrollBar(Qt::Horizontal, this), "HScroll1", twips_rect(840, 2160, 735, 255));
    target_bar_->setRange(1, 5);
    target_bar_->setPageStep(1);
    target_bar_->setFocusPolicy(Qt::NoFocus);
    // Named by its frame; its description says how many lines win, as the box over it shows.
    target_bar_->setAccessibleName(frame3->title());
    // The number sits over the middle of the scroll bar, between its arrows.
    target_text_ = place(new QLineEdit(this), "winline_txt", twips_rect(1080, 2160, 255, 270));
    target_text_->setEnabled(false);
    target_text_->setAccessibleName(frame3->title());
    target_text_->setTextMargins(0, 0, 0, 0);
    QPalette grey = target_text_->palette();
    grey.setColor(QPalette::Disabled, QPalette::Text, QColor(64, 64, 64));
    target_text_->setPalette(grey);

    //: The tooltip of the choice of who calls first; name the choice as the frame's title does.
    const QString order_tip = tr("Ravlo的先後順序");
    //: The title of the frame round the choice of who calls first; the frame is 105 px wide.
    place(new QGroupBox(tr("先後順序"), this), "Frame2", twips_rect(2880, 120, 1575, 1095), order_tip);
    //: The option that the player calls first: 73 px, its round button included.
    you_start_ = place(new QRadioButton(tr("你先開始"), this), "you_start",
                       twips_rect(3240, 480, 1095, 255), order_tip);
    //: The option that the computer calls first: 73 px, its round button included.
    pc_start_ = place(new QRadioButton(tr("電腦開始"), this), "pc_start",
                      twips_rect(3240, 720, 1095, 375), order_tip);

    //: The tooltip of the choice of how the player's numbers 1 to 25 are laid out.
    const QString decide_tip = tr("你要如何決定1~25的數字排列方式");
    //: The title of the frame round the choice of how the player's numbers are laid out;
    //: the frame is 105 px wide.
    auto* frame1 = place(new QGroupBox(tr("數字順序"), this), "Frame1",
                         twips_rect(2880, 1440, 1575, 1095), decide_tip);
    //: The option that the player's numbers are dealt at random: 73 px, its round button included.
    pc_decide_ = place(new QRadioButton(tr("亂數決定"), frame1), "pc_decide",
                       twips_rect(360, 360, 1095, 255), decide_tip);
    //: The option that the player places the numbers by hand, in the hand-entry window:
    //: 73 px, its round button included.
    player_decide_ = place(new QRadioButton(tr("自行輸入"), frame1), "player_decide",
                           twips_rect(360, 600, 1095, 375), decide_tip);
    // Left to themselves, radio buttons group with every radio button below their parent,
    // grandchildren included: the order pair would take in the pair inside Frame1, and a
    // click on a selected option could then clear it. Two explicit groups keep the pairs
    // apart, and in each the selected option stays selected when clicked again.
    for (auto [first, second] : {std::pair{pc_start_, you_start_}, std::pair{pc_decide_, player_decide_}}) {
        auto* pair = new QButtonGroup(this);
        pair->setExclusive(true);
        pair->addButton(first);
        pair->addButton(second);
    }

    connect(target_bar_, &QScrollBar::valueChanged, this,
            [this](int value) {
                const QString lines = QString::fromStdString(number_text(value + 2));
                target_text_->setText(lines);
                //: What a screen reader says of the win-lines bar; %1 is the number of lines.
                target_bar_->setAccessibleDescription(tr("得到 %1 條勝利").arg(lines));
            });
    connect(start_button_, &QPushButton::clicked, this, &NewGameDialog::start);
    connect(panel_button_, &QPushButton::clicked, this, &NewGameDialog::toggle_panel);
    for (QLineEdit* name : {player_name_, pc_name_}) {
        // A name may be of any length; it reaches the main window unchanged.
        name->setMaxLength(std::numeric_limits<int>::max());
        name->installEventFilter(this);
    }
}

QString NewGameDialog::unfold_tip()
{
    //: The tooltip of the button that unfolds the panel of choices, while it reads "進階>>".
    return tr("進階選項");
}

void NewGameDialog::restore_design_values()
{
    //: The player's name until the player types another: a name, not a sentence.
    player_name_->setText(tr("Player"));
    //: The computer's name until the player types another.
    pc_name_->setText(tr("Computer"));
    pc_start_->setChecked(true);
    pc_decide_->setChecked(true);
    target_bar_->setValue(3);
    target_text_->setText(QStringLiteral("5"));
    //: The button that unfolds the panel of choices: 65 x 25 px.
    panel_button_->setText(tr("進階>>"));
    panel_button_->setToolTip(unfold_tip());
    panel_button_->setProperty("tag", QString());
    resize_for_panel(false);
}

void NewGameDialog::activate()
{
    target_bar_->setValue(target_text_->text().toInt() - 2);
    reset_boards(engine_.game, ResetCaller::dialog_activation);
    set_panel(false);
}

void NewGameDialog::resize_for_panel(bool open)
{
    setFixedSize(open ? kOpenSize : kFoldedSize);
}

void NewGameDialog::set_panel(bool open)
{
    //: The button that folds the panel of choices away: 65 x 25 px.
    panel_button_->setText(open ? tr("進階<<") : tr("進階>>"));
    // The original's tooltip names the panel in both states; a translation may say what a press does.
    //: The tooltip of the same button while it reads "進階<<" and folds the panel away.
    panel_button_->setToolTip(open ? tr("進階選項", "fold") : unfold_tip());
    resize_for_panel(open);
    panel_button_->setProperty("tag", open ? QStringLiteral("H") : QStringLiteral("S"));
}

void NewGameDialog::toggle_panel()
{
    const QString tag = panel_button_->property("tag").toString();
    if (tag == QLatin1String("S")) {
        set_panel(true);
    } else if (tag == QLatin1String("H")) {
        set_panel(false);
    }
}

void NewGameDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Coming back from another application is no new showing.
    if (!event->spontaneous()) activate();
}

void NewGameDialog::closeEvent(QCloseEvent* event)
{
    // The object stays alive for the handlers still waiting on it, but its next
    // showing is that of a new window: design values, design place, and the
    // focus on the first control once it is shown.
    event->accept();
    restore_design_values();
    move(kDesignPosition);
    if (QWidget* focused = focusWidget()) focused->clearFocus();
}

void NewGameDialog::keyPressEvent(QKeyEvent* event)
{
    // The dialog ends only by a start or by its close box.
    window_key(this, event);
}

bool NewGameDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && (watched == player_name_ || watched == pc_name_)) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            start();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace ravlo
