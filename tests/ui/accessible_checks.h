// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What an assistive technology can learn from the main window, read through
// Qt's accessibility interfaces (no bus needed), and the rule that a covered
// computer's cell gives nothing of its number away.

#include <QAccessible>
#include <QAccessibleInterface>
#include <QLabel>
#include <QListWidget>
#include <QStringList>
#include <QSet>
#include <QWidget>

#include <functional>

#include "ui/cell_button.h"
#include "ui/name_frame.h"
#include "ui/qt_board_view.h"
#include "ui/score_label.h"

namespace ravlo::testing {

inline QAccessibleInterface* accessible(QObject* object) { return QAccessible::queryAccessibleInterface(object); }

// Every text a screen reader can ask one node for.
inline QStringList accessible_texts(QAccessibleInterface* node)
{
    QStringList texts;
    for (QAccessible::Text kind : {QAccessible::Name, QAccessible::Description, QAccessible::Value,
                                   QAccessible::Help, QAccessible::Accelerator}) {
        texts << node->text(kind);
    }
    if (QAccessibleTextInterface* text = node->textInterface()) texts << text->text(0, text->characterCount());
    if (QAccessibleValueInterface* value = node->valueInterface()) texts << value->currentValue().toString();
    return texts;
}

inline bool has_digit(const QString& text)
{
    for (QChar c : text) {
        if (c.isDigit()) return true;
    }
    return false;
}

namespace detail {

// The nodes under `node`, depth first.
inline void walk(QAccessibleInterface* node, const std::function<void(QAccessibleInterface*)>& visit, int depth = 0)
{
    if (!node || depth > 32) return;
    visit(node);
    for (int i = 0; i < node->childCount(); ++i) walk(node->child(i), visit, depth + 1);
}

}  // namespace detail

// The first way in which the main window's accessibility tree gives away a
// number hidden under a cover, as text, or an empty string:
// - a covered computer's cell and its cover: a digit in any text, tooltip or
//   help, or any child;
// - an uncovered computer's cell that does not read like the player's cell
//   with the same number;
// - anywhere else in the window, a digit outside the player's cells, the
//   lists, the scores and the frames (whose names are the player's own),
//   shortcut keys aside.
inline QString accessible_leak(const BoardControls& c)
{
    QSet<QObject*> may_show_numbers;
    for (int k = 0; k < kCells; ++k) {
        CellButton* pc = c.pc_cells[k];
        CellButton* cover = c.covers[k];
        may_show_numbers << c.player_cells[k] << pc << cover;
        if (!cover->isHidden()) {
            for (CellButton* secret : {pc, cover}) {
                QAccessibleInterface* node = accessible(secret);
                QStringList said = accessible_texts(node);
                said << secret->toolTip() << secret->whatsThis();
                for (const QString& text : said) {
                    if (has_digit(text)) {
                        return QStringLiteral("covered %1 says \"%2\" (its number is %3)")
                            .arg(secret->objectName(), text, pc->text());
                    }
                }
                if (node->childCount() != 0) return QStringLiteral("covered %1 has children").arg(secret->objectName());
            }
            continue;
        }
        for (CellButton* player : c.player_cells) {
            if (player->text() != pc->text()) continue;
            const QString mine = accessible(player)->text(QAccessible::Name);
            const QString theirs = accessible(pc)->text(QAccessible::Name);
            if (mine != theirs) {
                return QStringLiteral("uncovered %1 reads \"%2\", the player's %3 reads \"%4\"")
                    .arg(pc->objectName(), theirs, player->objectName(), mine);
            }
        }
    }
    for (QWidget* shown : {static_cast<QWidget*>(c.scores[0]), static_cast<QWidget*>(c.scores[1]),
                           static_cast<QWidget*>(c.lists[0]), static_cast<QWidget*>(c.lists[1]),
                           static_cast<QWidget*>(c.frames[0]), static_cast<QWidget*>(c.frames[1])}) {
        may_show_numbers << shown;
    }
    QString leak;
    detail::walk(accessible(c.window), [&](QAccessibleInterface* node) {
        if (!leak.isEmpty() || may_show_numbers.contains(node->object())) return;
        // A list's items are called numbers, open to all.
        if (QAccessibleInterface* parent = node->parent(); parent && may_show_numbers.contains(parent->object())) return;
        QStringList said = accessible_texts(node);
        // Shortcut keys (F1, F2) are no numbers of a board.
        said.removeAll(node->text(QAccessible::Accelerator));
        for (const QString& text : said) {
            if (has_digit(text)) {
                leak = QStringLiteral("%1 \"%2\" says \"%3\"")
                           .arg(node->object() ? node->object()->objectName() : QStringLiteral("(item)"),
                                node->text(QAccessible::Name), text);
                return;
            }
        }
    });
    return leak;
}

}  // namespace ravlo::testing
