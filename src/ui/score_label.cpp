// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/score_label.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace ravlo {
namespace {

// Gives a ScoreLabel its own accessible interface, which speaks the score with its owner and
// offers the bare number as a value. The label's constructor installs the factory, Qt calls the
// factory when it needs an interface for an object, and the interface then reads whose() and
// text() live from the label. It keeps no copy of the score, so set_score() changes the text first
// and sends the events afterwards.
class ScoreAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit ScoreAccessible(ScoreLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text kind) const override
    {
        switch (kind) {
        case QAccessible::Name: return label()->whose() + QLatin1Char(' ') + label()->text();
        case QAccessible::Value: return label()->text();
        // The tooltip says what the name says already.
        case QAccessible::Description: return {};
        default: return QAccessibleWidget::text(kind);
        }
    }
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // The cast matters because the value interface is a second base with its own address; a
        // plain this, passed as void*, would point at the wrong part.
        if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // The score is read, never set from outside.
    QVariant currentValue() const override { return label()->text().toInt(); }
    void setCurrentValue(const QVariant&) override {}
    QVariant maximumValue() const override { return 12; }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 1; }

private:
    ScoreLabel* label() const { return static_cast<ScoreLabel*>(widget()); }
};

QAccessibleInterface* score_factory(const QString& class_name, QObject* object)
{
    // Null for other classes lets Qt go on to other factories.
    if (class_name == QLatin1String("ravlo::ScoreLabel") && object && object->isWidgetType())
        return new ScoreAccessible(static_cast<ScoreLabel*>(object));
    return nullptr;
}

}  // namespace

void install_score_accessibility()
{
    // A static local is initialised once, so later labels do not install the factory again.
    static const bool installed = [] {
        QAccessible::installFactory(score_factory);
        return true;
    }();
    Q_UNUSED(installed);
}

ScoreLabel::ScoreLabel(const QString& whose, const QString& score, QWidget* parent)
    : QLabel(score, parent), whose_(whose)
{
    install_score_accessibility();
    setToolTip(whose);
}

void ScoreLabel::set_score(const QString& score)
{
    // An unchanged score sends no events, so a listener is not told the same number twice.
    if (score == text()) return;
    setText(score);
    if (!QAccessible::isActive()) return;
    QAccessibleEvent named(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&named);
    QAccessibleValueChangeEvent valued(this, score.toInt());
    QAccessible::updateAccessibility(&valued);
}

}  // namespace ravlo
