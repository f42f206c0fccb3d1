// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/cell_accessible.h"

#include <QCoreApplication>

#include "ui/cell_button.h"

namespace ravlo {
namespace {

QString words(const char* source)
{
    return QCoreApplication::translate("CellAccessible", source);
}

QString crossed_suffix()
{
    //: Spoken by a screen reader, never shown: added to a cell's name once its number is called.
    return words(QT_TRANSLATE_NOOP("CellAccessible", " 已消去"));
}

QString board_prefix(CellRole role)
{
    switch (role) {
    case CellRole::player:
        //: Spoken, never shown: a cell's description opens with its board, then where it sits.
        return words(QT_TRANSLATE_NOOP("CellAccessible", "你的格子，"));
    case CellRole::computer:
    case CellRole::cover:
        //: Spoken, never shown: a cell's description opens with its board, then where it sits.
        return words(QT_TRANSLATE_NOOP("CellAccessible", "電腦的格子，"));
    case CellRole::entry:
    case CellRole::plain: break;
    }
    return {};
}

QAccessibleInterface* cell_factory(const QString& class_name, QObject* object)
{
    if (class_name == QLatin1String("ravlo::CellButton") && object && object->isWidgetType())
        return new CellAccessible(static_cast<CellButton*>(object));
    return nullptr;
}

}  // namespace

QString cell_place_text(int index)
{
    // Spoken, never shown: the numbers that fill in a cell's row and column.
    static const char* const ordinals[] = {
        //: Row or column 1, spoken in "第%1橫列，第%2直行".
        QT_TRANSLATE_NOOP("CellAccessible", "一"),
        //: Row or column 2, spoken in "第%1橫列，第%2直行".
        QT_TRANSLATE_NOOP("CellAccessible", "二"),
        //: Row or column 3, spoken in "第%1橫列，第%2直行".
        QT_TRANSLATE_NOOP("CellAccessible", "三"),
        //: Row or column 4, spoken in "第%1橫列，第%2直行".
        QT_TRANSLATE_NOOP("CellAccessible", "四"),
        //: Row or column 5, spoken in "第%1橫列，第%2直行".
        QT_TRANSLATE_NOOP("CellAccessible", "五"),
    };
    if (index < 0 || index >= 25) return {};
    //: Spoken, never shown: where a cell sits; %1 is its row and %2 its column, counted from the top left.
    return words(QT_TRANSLATE_NOOP("CellAccessible", "第%1橫列，第%2直行"))
        .arg(words(ordinals[index / 5]), words(ordinals[index % 5]));
}

void install_cell_accessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(cell_factory);
        return true;
    }();
    Q_UNUSED(installed);
}

CellAccessible::CellAccessible(CellButton* cell) : QAccessibleWidget(cell, QAccessible::Button) {}

CellButton* CellAccessible::cell() const { return static_cast<CellButton*>(widget()); }

QString CellAccessible::undo_action()
{
    //: Spoken, never shown: the hand-entry cells' second action, what a right click does;
    //: word it as the hand-entry window's label does.
    return words(QT_TRANSLATE_NOOP("CellAccessible", "取消上一個數字"));
}

QString CellAccessible::text(QAccessible::Text kind) const
{
    const CellButton* c = cell();
    const CellRole role = c->cell_role();
    // Only fixed words reach a screen reader from a hidden number's cell and
    // from its cover; nothing falls through to Qt's defaults (the caption,
    // the tooltip, the help text).
    const bool secret = c->is_covered() || role == CellRole::cover;
    switch (kind) {
    case QAccessible::Name: {
        QString name;
        if (role == CellRole::cover) name = QStringLiteral("?");
        //: Spoken, never shown: the name of a covered cell of the computer's board.
        else if (secret) name = words(QT_TRANSLATE_NOOP("CellAccessible", "蓋著"));
        //: Spoken, never shown: the name of a hand-entry cell with no number placed yet.
        else if (c->text().isEmpty()) name = words(QT_TRANSLATE_NOOP("CellAccessible", "空白"));
        else name = c->text();
        if ((role == CellRole::player || role == CellRole::computer) && c->is_crossed()) name += crossed_suffix();
        return name;
    }
    case QAccessible::Description:
        if (role == CellRole::plain) return c->toolTip();
        return board_prefix(role) + cell_place_text(c->index());
    default:
        if (secret) return {};
        return QAccessibleWidget::text(kind);
    }
}

QAccessible::Role CellAccessible::role() const { return QAccessible::Button; }

QAccessible::State CellAccessible::state() const
{
    const CellButton* c = cell();
    QAccessible::State state = QAccessibleWidget::state();
    state.focusable = false;
    switch (c->cell_role()) {
    case CellRole::player:
    case CellRole::computer:
        state.checkable = true;
        state.checked = c->is_crossed();
        // The computer's cells are never the player's to call.
        state.disabled = !c->would_take_press();
        break;
    case CellRole::cover:
        // The cell underneath speaks for the place; the cover would only repeat it.
        state.invisible = true;
        break;
    case CellRole::entry:
    case CellRole::plain:
        break;
    }
    return state;
}

void* CellAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::ActionInterface) return static_cast<QAccessibleActionInterface*>(this);
    return nullptr;
}

QStringList CellAccessible::actionNames() const
{
    const CellButton* c = cell();
    if (!c->is_pickable()) return {};
    if (c->cell_role() == CellRole::entry) return {pressAction(), undo_action()};
    return {pressAction()};
}

void CellAccessible::doAction(const QString& action)
{
    CellButton* c = cell();
    if (!c->is_pickable()) return;
    if (action == pressAction()) c->press_from_assistive(Qt::LeftButton);
    else if (action == undo_action() && c->cell_role() == CellRole::entry) c->press_from_assistive(Qt::RightButton);
}

}  // namespace ravlo
