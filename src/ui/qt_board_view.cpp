// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt_board_view.h"

#include <QCoreApplication>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>

#include "ui/cell_button.h"
#include "ui/cell_colours.h"
#include "ui/name_frame.h"
#include "ui/remarks.h"
#include "ui/score_label.h"

namespace ravlo {
namespace {

// Carries the engine's board changes onto the Qt controls held in controls_, turning UTF-8 text
// into QString and a CellColour into a QColor on the way. Cells are picked by side through cell();
// scores, lists and frames come from two-element arrays through index(), so Side must count from 0
// to 1. The pointers and cell numbers are used as given, so attach() must come first, with the
// controls filled in.
int index(Side side) { return static_cast<int>(side); }

QString from_utf8(const std::string& text)
{
    // The explicit length keeps an embedded NUL from cutting the text short.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A screen reader reads a list's called numbers from its description, in the
// order called; setting it tells a listening screen reader of the change.
void describe_calls(QListWidget* list)
{
    // Built anew from the items: 5, 12 and 3 give "5、12、3", and an empty list gives an empty
    // description.
    QString calls;
    for (int i = 0; i < list->count(); ++i) {
        //: Between the called numbers a screen reader reads from a list.
        if (i > 0) calls += QCoreApplication::translate("QtBoardView", "、");
        calls += list->item(i)->text();
    }
    list->setAccessibleDescription(calls);
}

}  // namespace

CellButton* QtBoardView::cell(Side side, int cell) const
{
    return side == Side::player ? controls_.player_cells[cell] : controls_.pc_cells[cell];
}

void QtBoardView::set_cell_caption(Side side, int index, const std::string& text)
{
    cell(side, index)->setText(from_utf8(text));
}

void QtBoardView::set_cell_colour(Side side, int index, CellColour colour)
{
    cell(side, index)->set_colour(cell_qcolor(colour));
}

void QtBoardView::set_cell_bold(Side side, int index, bool bold)
{
    cell(side, index)->set_bold(bold);
}

void QtBoardView::set_cover_colour(int index, CellColour colour)
{
    controls_.covers[index]->set_colour(cell_qcolor(colour));
}

void QtBoardView::set_cover_visible(int index, bool visible)
{
    controls_.covers[index]->setVisible(visible);
}

void QtBoardView::set_score_caption(Side side, const std::string& text)
{
    controls_.scores[index(side)]->set_score(from_utf8(text));
}

void QtBoardView::append_to_list(Side side, const std::string& text)
{
    QListWidget* list = controls_.lists[index(side)];
    list->addItem(from_utf8(text));
    // Laid out now rather than on the list's zero timer, so that the number is
    // painted with the cells crossed for it, not one frame after them.
    list->doItemsLayout();
    describe_calls(list);
}

void QtBoardView::clear_list(Side side)
{
    QListWidget* list = controls_.lists[index(side)];
    // An empty list stays silent: its description has not changed, so there is nothing to
    // announce.
    if (list->count() == 0) return;
    list->clear();
    describe_calls(list);
}

void QtBoardView::set_frame_caption(Side side, const std::string& text)
{
    controls_.frames[index(side)]->set_name(from_utf8(text));
}

void QtBoardView::show_taunt(int remark)
{
    QMessageBox box(QMessageBox::NoIcon, remark_title(remark), remark_text(remark), QMessageBox::NoButton,
                    controls_.window);
    box.setObjectName(QStringLiteral("taunt"));
    box.setTextFormat(Qt::PlainText);
    //: The one button of a computer taunt's message box.
    box.addButton(QCoreApplication::translate("QtBoardView", "確定"), QMessageBox::AcceptRole);
    // Blocks in a nested event loop until the box is closed; the engine's call resumes only then.
    box.exec();
}

}  // namespace ravlo
