// SPDX-License-Identifier: GPL-3.0-or-later
#include "monkey/monkey_event.h"

#include <QStringList>

namespace ravlo::monkey {
namespace {

// Both tables must follow the order of their enumerators: the names are looked up by enum value,
// and read_enum() turns the index back into one.
const char* const kRoleNames[] = {"main", "new_game", "hand_entry", "help", "about", "taunt", "popup"};
const char* const kKindNames[] = {"press", "menu", "key", "type", "close", "assist"};

// Matching is exact, case included. `out` is left alone when no name fits.
template <typename Enum, std::size_t N>
bool read_enum(const QString& word, const char* const (&names)[N], Enum& out)
{
    for (std::size_t i = 0; i < N; ++i) {
        if (word == QLatin1String(names[i])) {
            out = static_cast<Enum>(i);
            return true;
        }
    }
    return false;
}

// Text travels as UTF-16 code units in hex, so that control characters,
// NULs and lone surrogates survive a log line.
QString hex_text(const QString& text)
{
    // For example "A" followed by U+1F600 becomes "41.d83d.de00". Empty text becomes "-", which no
    // hex unit can produce, so the field is never blank.
    QStringList units;
    for (QChar c : text) units << QString::number(c.unicode(), 16);
    return units.isEmpty() ? QStringLiteral("-") : units.join(QLatin1Char('.'));
}

// A unit that is not valid hex reads as 0 and yields a NUL character instead of an error.
QString unhex_text(const QString& field)
{
    QString text;
    if (field == QLatin1String("-")) return text;
    for (const QString& unit : field.split(QLatin1Char('.'))) text += QChar(char16_t(unit.toUInt(nullptr, 16)));
    return text;
}

}  // namespace

QString role_name(WindowRole role) { return QLatin1String(kRoleNames[static_cast<int>(role)]); }
QString kind_name(EventKind kind) { return QLatin1String(kKindNames[static_cast<int>(kind)]); }

// Typed text goes in last and as hex, so a "%1" in it cannot be taken for a placeholder.
QString describe(const Event& e)
{
    // kind window control x y button clicks key modifiers text; the control is a name without spaces, or "-".
    return QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8 %9 %10")
        .arg(kind_name(e.kind), role_name(e.window),
             e.control.isEmpty() ? QStringLiteral("-") : e.control)
        .arg(e.at.x())
        .arg(e.at.y())
        .arg(e.button)
        .arg(e.clicks)
        .arg(QString::number(e.key, 16))
        .arg(QString::number(e.modifiers, 16))
        .arg(hex_text(e.text));
}

// Returns false on a wrong field count or an unknown name; `e` may by then hold the new kind.
// Numbers that fail to parse become 0 without failing the line.
bool parse_event(const QString& line, Event& e)
{
    const QStringList f = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (f.size() != 10) return false;
    if (!read_enum(f[0], kKindNames, e.kind) || !read_enum(f[1], kRoleNames, e.window)) return false;
    e.control = f[2] == QLatin1String("-") ? QString() : f[2];
    e.at = QPoint(f[3].toInt(), f[4].toInt());
    e.button = f[5].toInt();
    e.clicks = f[6].toInt();
    e.key = f[7].toInt(nullptr, 16);
    e.modifiers = f[8].toInt(nullptr, 16);
    e.text = unhex_text(f[9]);
    return true;
}

}  // namespace ravlo::monkey
