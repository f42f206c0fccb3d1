#include "ui/name_frame.h"

#include <QStyleOptionGroupBox>

namespace ravlo {
namespace {

// Far more characters than the frame's top edge can show; laying out a huge
// name in full on every repaint would only cost time.
constexpr qsizetype kShownChars = 200;

QString shown_title(const QString& name)
{
    QString shown = name.left(kShownChars);
    if (!shown.isEmpty() && shown.back().isHighSurrogate()) shown.chop(1);
    // The style reads "&" as an access-key mark; "&&" draws one "&".
    shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
    return shown;
}

}  // namespace

NameFrame::NameFrame(const QString& name, QWidget* parent) : QGroupBox(parent)
{
    set_name(name);
}

void NameFrame::set_name(const QString& name)
{
    if (name == name_ && title() == name) return;
    name_ = name;
    shown_ = shown_title(name);
    setTitle(name);
}

void NameFrame::initStyleOption(QStyleOptionGroupBox* option) const
{
    QGroupBox::initStyleOption(option);
    option->text = shown_;
}

}  // namespace ravlo
