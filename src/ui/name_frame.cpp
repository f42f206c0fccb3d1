#include "ui/name_frame.h"

namespace ravlo {
namespace {

// Far more characters than the frame's top edge can show; laying out a huge
// name in full on every repaint would only cost time.
constexpr qsizetype kShownChars = 200;

QString shown_title(const QString& name)
{
    QString shown = name.left(kShownChars);
    if (!shown.isEmpty() && shown.back().isHighSurrogate()) shown.chop(1);
    // "&" is a letter of the name, not an access-key mark.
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
    if (name == name_) return;
    name_ = name;
    setTitle(shown_title(name));
}

}  // namespace ravlo
