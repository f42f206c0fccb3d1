// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A frame captioned with a player's name. The name is the frame's title
// exactly as given (any text, any length); the frame shows it as plain text,
// never as an access key, and only as much of it as can fit on its top edge.

#include <QGroupBox>
#include <QString>

namespace ravlo {

class NameFrame : public QGroupBox {
    Q_OBJECT
public:
    NameFrame(const QString& name, QWidget* parent);

    // title() becomes `name`, unchanged.
    void set_name(const QString& name);
    const QString& name() const { return name_; }

protected:
    // The style measures the shown part of the name, not the whole title.
    void initStyleOption(QStyleOptionGroupBox* option) const override;
    // The frame draws itself: an etched edge with the shown part cut into its top.
    void paintEvent(QPaintEvent* event) override;

private:
    QString name_;
    QString shown_;
};

}  // namespace ravlo
