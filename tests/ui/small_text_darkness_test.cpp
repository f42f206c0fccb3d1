// SPDX-License-Identifier: GPL-3.0-or-later
// The small texts as dark as the original's: the called-number lists, the
// covers' "?" on green and on red, the about window's 3 x 3 square and the
// scores. The original draws them from black bitmaps; a translation's smoothed
// faces blend their strokes into grey. Counted: the pixels near black in each,
// against the original's count for the same text at the same scale.
// CTest runs it once per language and scale; RAVLO_EXPECT_LANGUAGE names the language.

#include <QLabel>
#include <QListWidget>
#include <QTest>

#include <cmath>

#include "ui/cell_colours.h"
#include "ui/dialogs/about_window.h"
#include "ui/language.h"
#include "window_helpers.h"

using namespace ravlo;
using namespace ravlo::testing;

namespace {

// What "near black" is: the language test counts a caption's pixels by the same rule.
constexpr int kNearBlack = 16;

// Pixels near black in `widget`'s picture, `inset` pixels (at scale 1) in from each
// edge, so that a border or a bevel's black shadow does not count.
int near_black(QWidget* widget, int inset)
{
    const QPixmap grabbed = widget->grab();
    const QImage image = grabbed.toImage().convertToFormat(QImage::Format_RGB32);
    const int edge = static_cast<int>(std::ceil(inset * grabbed.devicePixelRatio()));
    int dark = 0;
    for (int y = edge; y < image.height() - edge; ++y) {
        for (int x = edge; x < image.width() - edge; ++x) {
            if (qGray(image.pixel(x, y)) < kNearBlack) ++dark;
        }
    }
    return dark;
}

// What each place holds: its name and its pixels near black.
struct Counts {
    int list = 0;    // "8", "5", "17" and "21" in a called-number list
    int green = 0;   // a cover's "?" on green
    int red = 0;     // a cover's "?" on red
    int square = 0;  // the nine digits of the about window's square
    int scores = 0;  // "0" and "12" in the two score labels
    qreal scale = 1;
};

// The original's counts, as its own runs find them on Linux: at one pixel per pixel
// its bitmaps (the same on every platform), at 1.5 its outlines smoothed by Qt.
constexpr Counts kOriginalAtOne{94, 14, 14, 175, 91, 1};
constexpr Counts kOriginalAtOneAndAHalf{3, 1, 2, 8, 27, 1.5};

// A translation has at least this share of the original's dark pixels in each
// place and, at one pixel per pixel, where the original's strokes are one black
// pixel wide, at most the upper share: as dark, and no heavier.
constexpr double kLeast = 0.8;
constexpr double kMost = 1.25;

Counts measure()
{
    Counts counts;
    MainWindow form;
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) return counts;
    counts.scale = form.devicePixelRatioF();
    auto* list = named<QListWidget>(&form, "playerList");
    for (const char* number : {"8", "5", "17", "21"}) list->addItem(QString::fromLatin1(number));
    // The items are laid out when the list next handles its events.
    QCoreApplication::processEvents();
    counts.list = near_black(list->viewport(), 0);
    counts.green = near_black(cell(&form, "sign", 0), 2);
    CellButton* red = cell(&form, "sign", 1);
    red->set_colour(cell_qcolor(CellColour::red));
    counts.red = near_black(red, 2);
    named<QLabel>(&form, "getline(1)")->setText(QStringLiteral("12"));
    counts.scores = near_black(named<QLabel>(&form, "getline(0)"), 1) + near_black(named<QLabel>(&form, "getline(1)"), 1);
    AboutWindow about(&form);
    about.show();
    if (!QTest::qWaitForWindowExposed(&about)) return counts;
    for (int k = 0; k < 9; ++k) counts.square += near_black(cell(&about, "Command1", k), 2);
    return counts;
}

}  // namespace

class SmallTextDarknessTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { prepare_widget_test(); }
    void cleanup() { finish_widget_test(); }
    void small_text_is_as_dark_as_the_originals();
};

void SmallTextDarknessTest::small_text_is_as_dark_as_the_originals()
{
    const auto asked = language_asked();
    QVERIFY2(asked, "RAVLO_EXPECT_LANGUAGE must name the run's language: C, zh_TW, en or zh_CN");
    QCOMPARE(current_language(), *asked);
    const Counts counts = measure();
    const bool at_one = qFuzzyCompare(counts.scale, 1.0);
    QVERIFY2(at_one || qFuzzyCompare(counts.scale, 1.5), qUtf8Printable(QStringLiteral("scale %1").arg(counts.scale)));
    const Counts& original = at_one ? kOriginalAtOne : kOriginalAtOneAndAHalf;
    const struct {
        const char* what;
        int count;
        int original;
    } places[] = {{"the list's 8, 5, 17, 21", counts.list, original.list},
                  {"a cover's ? on green", counts.green, original.green},
                  {"a cover's ? on red", counts.red, original.red},
                  {"the about window's square", counts.square, original.square},
                  {"the scores 0 and 12", counts.scores, original.scores}};
    QStringList faults;
    for (const auto& place : places) {
        const double ratio = static_cast<double>(place.count) / place.original;
        qInfo("scale %.2f, %s: %d pixels near black, the original's %d: %.2f", counts.scale, place.what, place.count,
              place.original, ratio);
        if (current_language() == Language::original) {
            // The table is the original's own: its bitmaps must still draw it, on every platform.
            if (at_one && place.count != place.original) faults << QString::fromLatin1(place.what);
        } else if (ratio < kLeast || (at_one && ratio > kMost)) {
            faults << QStringLiteral("%1 (%2 of the original's %3)").arg(QString::fromLatin1(place.what)).arg(place.count).arg(place.original);
        }
    }
    QVERIFY2(faults.isEmpty(), qUtf8Printable(faults.join(QStringLiteral("; "))));
}

QTEST_MAIN(SmallTextDarknessTest)
#include "small_text_darkness_test.moc"
