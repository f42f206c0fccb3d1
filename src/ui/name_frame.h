#pragma once
// A frame captioned with a player's name. The name is kept exactly as given
// (any text, any length); the frame shows it as plain text, never as an
// access key, and only as much of it as can fit on the frame's top edge.

#include <QGroupBox>
#include <QString>

namespace ravlo {

class NameFrame : public QGroupBox {
    Q_OBJECT
public:
    NameFrame(const QString& name, QWidget* parent);

    void set_name(const QString& name);
    const QString& name() const { return name_; }

private:
    QString name_;
};

}  // namespace ravlo
