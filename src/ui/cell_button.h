// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A board cell: a flat button that paints its own background colour, so the
// colour shows under every widget style, and that reports a mouse press with
// any button the moment it goes down. The keyboard never reaches it; an
// assistive technology reaches it through its accessible "press" action.

#include <QColor>
#include <QPointer>
#include <QPushButton>
#include <QStaticText>

#include <functional>

namespace ravlo {

// What a cell is to whoever cannot see it.
enum class CellRole {
    plain,     // a button with a number on it and nothing behind it
    player,    // a cell of the player's board
    computer,  // a cell of the computer's board; its cover, while shown, keeps its number secret
    cover,     // the "?" over a computer's cell; the cell it covers speaks for it
    entry,     // a cell of the hand-entry grid
};

class CellButton : public QPushButton {
    Q_OBJECT
public:
    explicit CellButton(QWidget* parent = nullptr);

    // Repaints in `colour`; no relayout, no style sheet.
    void set_colour(const QColor& colour);
    QColor colour() const { return colour_; }
    // Red: the cell's number has been called.
    bool is_crossed() const;

    // Switches the caption between the bold and the regular face of the button's font.
    void set_bold(bool bold);
    bool is_bold() const { return font().bold(); }

    // When false (the default) presses are swallowed without a signal.
    void set_pickable(bool pickable) { pickable_ = pickable; }
    bool is_pickable() const { return pickable_; }

    // Its role and its place, 5 x row + column, on a 5 x 5 grid.
    void set_place(CellRole role, int index);
    CellRole cell_role() const { return role_; }
    int index() const { return index_; }

    // Pairs a computer's cell with the cover in front of it (both ways).
    void set_cover(CellButton* cover);
    CellButton* partner() const { return partner_; }
    // A computer's cell whose cover is not hidden: its number must stay unknown.
    bool is_covered() const;

    // Asked by the accessible state: would a press be taken now? Unset: yes.
    void set_pick_probe(std::function<bool()> probe) { pick_probe_ = std::move(probe); }
    bool would_take_press() const { return pickable_ && !behind_modal() && (!pick_probe_ || pick_probe_()); }

    // A modal window other than the cell's own is up: the mouse cannot reach the cell.
    bool behind_modal() const;

    // An assistive technology's press, delivered on the next turn of the event
    // loop as a mouse press with `button` would be; the same guards apply, and
    // like the mouse it does nothing while another window is modal.
    void press_from_assistive(Qt::MouseButton button);

    // Covers show or hide their cell's number: the cell's accessible name changes with them.
    void setVisible(bool visible) override;

    QSize sizeHint() const override { return size(); }

Q_SIGNALS:
    // The mouse went down on the button with `button` (left, right, middle or
    // any other), or an assistive technology pressed it (left, or right for its undo).
    void pressed_with(Qt::MouseButton button);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Tells a listening screen reader that the name (and, with `state`, the crossed state) changed.
    void announce(bool state) const;

    QColor colour_;
    bool pickable_ = false;
    CellRole role_ = CellRole::plain;
    int index_ = -1;
    QPointer<CellButton> partner_;
    std::function<bool()> pick_probe_;
    // The caption as last laid out, and the font it was laid out in.
    QStaticText caption_;
    QFont caption_font_;
};

}  // namespace ravlo
