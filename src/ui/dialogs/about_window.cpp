// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/about_window.h"

#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QTextEdit>

#include "ui/cell_button.h"
#include "ui/dialogs/dialog_keys.h"
#include "ui/fixed_window.h"
#include "ui/place.h"

namespace ravlo {
namespace {

// A small solid circle. It lies past the right edge of the window, so nobody sees it.
void add_circle(QWidget* window)
{
    const QRect where = twips_rect(6720, 240, 135, 135);
    QPixmap picture(where.size());
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::black);
    painter.setBrush(Qt::black);
    painter.drawEllipse(QRectF(picture.rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    painter.end();

    place(new QLabel(window), "Shape1", where)->setPixmap(picture);
}

// The 3 x 3 square whose rows, columns and diagonals all add up to 15. It does nothing.
void add_magic_square(QWidget* window)
{
    static const char* const captions[9] = {"8", "1", "6", "3", "5", "7", "4", "9", "2"};
    for (int k = 0; k < 9; ++k) {
        place(new CellButton(window), QStringLiteral("Command1(%1)").arg(k),
              twips_rect(4680 + 360 * (k % 3), 1080 + 360 * (k / 3), 375, 375))
            ->setText(QLatin1String(captions[k]));
    }
}

void add_credit_box(QWidget* window)
{
    auto* box = place(new QTextEdit(window), "Text1", twips_rect(2400, 240, 3375, 495));
    box->setAcceptRichText(false);
    box->setReadOnly(true);
    box->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Two short lines: the box is only two lines of the dialog font high, so the
    // text keeps little margin around it.
    box->document()->setDocumentMargin(1);
    //: The credit box: two short centred lines, in a box 225 px wide and two lines high.
    //: Describe the game as --help and the desktop entry do.
    box->setPlainText(AboutWindow::tr("Ravlo V1.00  數字連線小遊戲\n謝謝你來玩，祝你連線成功！"));
    // Centre every paragraph, not only the one the cursor is in.
    QTextCursor all(box->document());
    all.select(QTextCursor::Document);
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    all.mergeBlockFormat(centred);
    box->moveCursor(QTextCursor::Start);
    //: The credit box's tooltip: the rows of a board whose rows and diagonals all add up
    //: to 65, one of the two secrets; keep the numbers and their order.
    box->setToolTip(AboutWindow::tr("第一行:17.24.1.8.15,第二:23.5.7.14.16 ,4.6.13.20.22,10.12.19.21.3,11.18.25.2.9"));
}

}  // namespace

AboutWindow::AboutWindow(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormAbout"));
    //: The about window's title. "Ravlo V1.00.exe" is the program's file name; the
    //: label beside the icon reads "Ravlo V 1.01.exe" in every language, as the
    //: original has it.
    setWindowTitle(tr("關於   Ravlo V1.00.exe"));
    make_fixed_window(this, 2640, 3135, 5985, 2295);

    // Created back to front: the first of the list lies in front where they overlap.
    add_circle(this);
    //: One centred line of 337 px.
    add_text(this, "Label8", tr("本程式如有任何BUG或是想看原始碼歡迎來e-mail告訴我"), twips_rect(240, 840, 5055, 255), Qt::AlignHCenter);
    //: One line of 177 px, under the line above: it reads as its "but".
    add_text(this, "Label7", tr("但請不要把本程式用在不當用途"), twips_rect(720, 1080, 2655, 255));
    //: Hints at the two secrets: a hand-placed board whose five rows and two diagonals
    //: each add up to 65 (its columns are not tested), as each row and diagonal of the
    //: 3 x 3 square at its right adds up to 15, and the name code, which brings
    //: "divine help" (word it as the player's name box's tooltip does). A label of
    //: 265 x 41 px: three lines of Chinese, but only two of Latin letters, whose three
    //: lines would need 41.4 px.
    add_text(this, "Label1", tr("本程式有兩大密技，一是在填數字的時候，使輸入的每一行的相加為65(如右圖每行相加為15)，另一個就自己找吧，找到你會\"如有神助\""), twips_rect(360, 1440, 3975, 615));
    add_icon_image(this);
    add_text(this, "Label2", QStringLiteral("Ravlo V 1.01.exe"), twips_rect(840, 360, 1815, 255));
    // The notes are drawn in the window's text colour, whatever lies under them.
    for (QLabel* label : findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) label->setForegroundRole(QPalette::WindowText);
    add_credit_box(this);
    add_magic_square(this);
}

void AboutWindow::keyPressEvent(QKeyEvent* event)
{
    window_key(this, event);
}

}  // namespace ravlo
