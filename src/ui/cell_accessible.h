// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a screen reader learns about a board cell. A cell is a button named by
// its number, checked once that number is called, with its board, row and
// column in its description. A computer's cell under a cover never gives its
// number away: not in its name, description, value, help or children.

#include <QAccessibleWidget>

namespace ravlo {

class CellButton;

class CellAccessible : public QAccessibleWidget {
public:
    explicit CellAccessible(CellButton* cell);

    QString text(QAccessible::Text kind) const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    void* interface_cast(QAccessible::InterfaceType type) override;

    QStringList actionNames() const override;
    void doAction(const QString& action) override;
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

    // The action that takes back the last number placed by hand (the right button's job).
    static QString undo_action();

private:
    CellButton* cell() const;
};

// Lets Qt build a CellAccessible for every CellButton. Idempotent.
void install_cell_accessibility();

// "第一橫列，第二直行" for cell index 7: where a cell sits, in words.
QString cell_place_text(int index);

}  // namespace ravlo
