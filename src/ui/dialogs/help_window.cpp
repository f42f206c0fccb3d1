// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/help_window.h"

#include <QKeyEvent>
#include <QLabel>

#include "ui/dialogs/dialog_keys.h"
#include "ui/fixed_window.h"

namespace ravlo {

HelpWindow::HelpWindow(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("HelpForm"));
    //: The help window's title; word it as the help menu's item that opens it.
    setWindowTitle(tr("說明主題"));
    make_fixed_window(this, 3045, 3135, 4680, 1860);

    // Created back to front: the first of the list lies in front where they overlap.
    //: The rules, in a label of 241 x 65 px: five lines of Chinese, four of Latin letters.
    //: It says five lines win, the default; the new-game dialog sets the number.
    add_text(this, "Label1", tr("在一開始雙方都有25格，其中排好1~25不規則順序的數字，在輪到你時，選擇其中一格數字劃掉，電腦也會選擇其中一格數字劃掉，劃掉的五格成一直線(直的、橫的、斜的皆可)，直到一方有直線五條時，即告勝利。"), twips_rect(840, 240, 3615, 975));
    add_icon_image(this);
    //: The six computer taunts: who made the deciding call, times how the game came out.
    //: Two lines in a label of 233 x 33 px; name the taunts as their windows' titles do.
    add_text(this, "Label3", tr("電腦放話的情形一共有六種(2x3)，分別是你點的/電腦點 x 你贏/平手/電腦贏"), twips_rect(840, 1320, 3495, 495));
}

void HelpWindow::keyPressEvent(QKeyEvent* event)
{
    window_key(this, event);
}

}  // namespace ravlo
