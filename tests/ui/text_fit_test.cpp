// SPDX-License-Identifier: GPL-3.0-or-later
// Every text inside its control, at whatever scale the screen runs
// (QT_SCALE_FACTOR; CTest runs this at 1, 1.25, 1.5 and 2): the labels, the
// buttons and option buttons, the frames' titles, the name boxes, the cells,
// the lists, the menus, the help and about texts and the credit box. Each
// measure is printed, so that the run shows how much room is left where.
// English is drawn in its own face alone, with no Chinese face opened behind it.

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QSysInfo>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>

#include <algorithm>
#include <cmath>

#include "modal_driver.h"
#include "ui/fitted_label.h"
#include "ui/language.h"
#include "ui/program_end.h"
#include "window_helpers.h"

using namespace ravlo;
using namespace ravlo::testing;

namespace {

struct Fit {
    QString where;   // window/control
    QString text;
    char across;     // 'w': width, 'h': height (pixels); 'n': lines in view; 'o': pixels run into a neighbour
    qreal needed;
    qreal room;
};

class Measure {
public:
    void add(QWidget* control, const QString& text, char across, qreal needed, qreal room)
    {
        fits_.push_back({control->window()->objectName() + u'/' + control->objectName(), text, across, needed, room});
    }

    // Width and height of one line of `text` in `control`'s font against `room`.
    void line(QWidget* control, const QString& text, const QFont& font, QSizeF room)
    {
        const QFontMetricsF metrics(font, control);
        add(control, text, 'w', metrics.horizontalAdvance(text), room.width());
        add(control, text, 'h', metrics.height(), room.height());
    }

    void window(QWidget* window)
    {
        for (QWidget* control : window->findChildren<QWidget*>()) {
            if (!control->isVisibleTo(window) || control->window() != window) continue;
            // Lies past the window's edge on purpose (the about window's circle).
            if (!window->rect().intersects(QRect(control->mapTo(window, QPoint()), control->size()))) continue;
            measure(control);
        }
        if (auto* main = qobject_cast<QMainWindow*>(window)) {
            QMenuBar* bar = main->menuBar();
            for (QAction* action : bar->actions()) {
                const QRect place = bar->actionGeometry(action);
                QString shown = action->text();
                shown.remove(u'&');
                add(bar, shown, 'w', QFontMetricsF(bar->font(), bar).horizontalAdvance(shown), place.width());
            }
        }
    }

    const std::vector<Fit>& fits() const { return fits_; }

private:
    // Where a label's text is drawn, in its parent's coordinates.
    static QRectF drawn_text(const QLabel* label)
    {
        if (label->text().isEmpty()) return {};
        const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
        return QFontMetricsF(label->font(), label)
            .boundingRect(label->contentsRect(), flags, label->text())
            .translated(label->geometry().topLeft());
    }

    // How far down a wrapped label's text draws ink, drawn as the label draws it
    // but with room to spare below. The last line's box reaches the face's
    // descent, where Chinese glyphs draw nothing.
    static qreal inked_height(const QLabel* label, const QRectF& room)
    {
        const qreal ratio = label->devicePixelRatioF();
        const QFontMetricsF metrics(label->font(), label);
        const QRectF area(0, 0, room.width(), room.height() + 4 * metrics.lineSpacing());
        QImage image((area.size() * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::transparent);
        {
            QPainter painter(&image);
            painter.setFont(label->font());
            painter.setPen(Qt::black);
            const Qt::Alignment across = label->alignment() & Qt::AlignHorizontal_Mask;
            painter.drawText(area, int(across | Qt::AlignTop) | Qt::TextWordWrap, label->text());
        }
        for (int y = image.height() - 1; y >= 0; --y) {
            const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            if (std::any_of(row, row + image.width(), [](QRgb pixel) { return qAlpha(pixel) != 0; }))
                return (y + 1) / ratio;
        }
        return 0;
    }

    void measure(QWidget* control)
    {
        if (auto* cell = qobject_cast<CellButton*>(control)) {
            // Painted centred in the face inside the bevel.
            if (!cell->text().isEmpty()) line(cell, cell->text(), cell->font(), QSizeF(cell->size()) - QSizeF(3, 3));
        } else if (auto* fitted = qobject_cast<FittedLabel*>(control)) {
            add(fitted, fitted->text(), 'w', fitted->painted_width(), fitted->fit_width());
            add(fitted, fitted->text(), 'h', QFontMetricsF(fitted->font(), fitted).height(), fitted->height());
        } else if (auto* label = qobject_cast<QLabel*>(control)) {
            if (label->text().isEmpty()) return;
            const QRectF room = label->contentsRect();
            if (label->wordWrap()) {
                const QRectF used = QFontMetricsF(label->font(), label)
                                        .boundingRect(room, int(label->alignment()) | Qt::TextWordWrap, label->text());
                add(label, label->text(), 'w', used.width(), room.width());
                // Its lines' boxes fit, or where they overrun, they hold no ink there.
                add(label, label->text(), 'h', std::min(used.height(), inked_height(label, room)), room.height());
                // A label's box may reach under a neighbour, as the hand-entry label's
                // reaches the board: its wrapped lines must still stop short of it.
                const QRectF drawn = used.translated(label->geometry().topLeft());
                for (QWidget* other : label->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                    if (other == label || !other->isVisible()) continue;
                    // Another label's box is empty where it draws no text.
                    auto* next = qobject_cast<QLabel*>(other);
                    const QRectF hit = drawn & (next != nullptr ? drawn_text(next) : QRectF(other->geometry()));
                    if (!hit.isEmpty())
                        add(label, QStringLiteral("into ") + other->objectName() + u' ' + label->text(), 'o', hit.height(), 0);
                }
            } else {
                line(label, label->text(), label->font(), room.size());
            }
        } else if (auto* radio = qobject_cast<QRadioButton*>(control)) {
            QStyleOptionButton option;
            option.initFrom(radio);
            option.text = radio->text();
            const QRect room = radio->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, radio);
            line(radio, radio->text(), radio->font(), room.size());
        } else if (auto* button = qobject_cast<QPushButton*>(control)) {
            QStyleOptionButton option;
            option.initFrom(button);
            option.text = button->text();
            const QRect room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
            line(button, button->text(), button->font(), room.size());
        } else if (auto* frame = qobject_cast<QGroupBox*>(control)) {
            if (frame->title().isEmpty()) return;
            QStyleOptionGroupBox option;
            option.initFrom(frame);
            option.text = frame->title();
            option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
            const QRect label = frame->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, frame);
            // The title must fit on the top edge, inside the frame.
            add(frame, frame->title(), 'w', QFontMetricsF(frame->font(), frame).horizontalAdvance(frame->title()),
                frame->width() - std::max(label.left(), 0) * 2);
        } else if (auto* edit = qobject_cast<QLineEdit*>(control)) {
            if (edit->text().isEmpty()) return;
            const QMargins margins = edit->textMargins();
            // QLineEdit keeps two pixels of its own inside the frame.
            const QSizeF room = QSizeF(edit->contentsRect().size()) - QSizeF(margins.left() + margins.right() + 4, 0);
            line(edit, edit->text(), edit->font(), room);
        } else if (auto* list = qobject_cast<QListWidget*>(control)) {
            for (int i = 0; i < list->count(); ++i) {
                const QString text = list->item(i)->text();
                add(list, text, 'w', QFontMetricsF(list->font(), list).horizontalAdvance(text), list->viewport()->width());
            }
        } else if (auto* box = qobject_cast<QTextEdit*>(control)) {
            // The credit box shows whole lines only: each line that starts in view ends in view.
            QTextDocument* document = box->document();
            const qreal room = box->viewport()->height();
            add(box, box->toPlainText(), 'w', document->idealWidth(), box->viewport()->width());
            int shown = 0;
            for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
                const QRectF line = document->documentLayout()->blockBoundingRect(block);
                if (line.top() >= room) break;
                ++shown;
                add(box, block.text(), 'h', line.bottom(), room);
            }
            // Both lines of the credit are in view.
            add(box, QStringLiteral("lines shown"), 'n', box->document()->blockCount(), shown);
        }
    }

    std::vector<Fit> fits_;
};

qreal scale_asked()
{
    bool ok = false;
    // Windows' own display scale, as its dots per inch (under Wine, the prefix's).
    const qreal dpi = qEnvironmentVariable("RAVLO_WINE_DPI").toDouble(&ok);
    if (ok) return dpi / 96;
    const qreal scale = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
    return ok ? scale : 1.0;
}

}  // namespace

class TextFitTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        prepare_widget_test();
        // A run for a language measures that language's texts, not the original's by a fallback.
        const auto asked = language_asked();
        QVERIFY2(asked || qEnvironmentVariableIsEmpty("RAVLO_EXPECT_LANGUAGE"), "RAVLO_EXPECT_LANGUAGE names no language");
        if (asked) QCOMPARE(current_language(), *asked);
        MainWindow form;
        const bool original_title = form.windowTitle().endsWith(QStringLiteral("數字連線遊戲：劃掉數字，連成直線"));
        QCOMPARE(original_title, current_language() == Language::original);
    }
    void cleanup() { finish_widget_test(); }

    // First, while no other window has been drawn in this process.
    void english_opens_no_chinese_face();
    void every_text_fits_its_control();
    void covers_lie_on_their_cells();
};

void TextFitTest::english_opens_no_chinese_face()
{
    if (current_language() != Language::english) QSKIP("the Chinese languages draw in a Chinese face");
    // A character asked of the English face that it lacks (a Chinese one measured
    // for a width, say) makes Qt open a fallback Chinese face: megabytes and
    // milliseconds at start-up. The face's file is mapped once opened.
    MainWindow form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    when_modal("FormNewgame", [&](QWidget* dialog) {
        (void)dialog->grab();
        click(named<QWidget>(dialog, "start_game"));
    });
    form.findChild<QAction*>(QStringLiteral("newgame"))->trigger();
    (void)form.grab();
    // Only Linux tells which files a process has mapped (under Wine, the file would be Wine's own).
    if (QSysInfo::kernelType() != QLatin1String("linux")) QSKIP("no /proc/self/maps to read the open faces from");
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly)) QSKIP("no /proc/self/maps to read the open faces from");
    QStringList faces;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const QString file = QString::fromUtf8(line.mid(line.indexOf('/')));
        if (line.contains('/') && file.contains(QLatin1String("/fonts/")) && !faces.contains(file)) faces += file;
    }
    qInfo("faces opened: %s", qUtf8Printable(faces.join(QStringLiteral(", "))));
    QVERIFY(!faces.isEmpty());
    for (const QString& face : faces) QVERIFY2(!face.contains(QLatin1String("/arphic/")), qUtf8Printable(face));
}

void TextFitTest::every_text_fits_its_control()
{
    QCOMPARE(qApp->devicePixelRatio(), scale_asked());
    Measure measure;

    MainWindow form;
    form.engine().game.state.win_limit = 4;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    when_modal("FormNewgame", [&](QWidget* dialog) {
        click(named<QWidget>(dialog, "showform"));
        measure.window(dialog);
        click(named<QWidget>(dialog, "player_decide"));
        when_modal("user_num", [&](QWidget* hand) {
            // Every number placed, "25" included.
            for (int i = 0; i < kCells; ++i) press(cell(hand, "decide", i));
            measure.window(hand);
            click(named<QWidget>(hand, "start"));
        });
        click(named<QWidget>(dialog, "start_game"));
    });
    form.findChild<QAction*>(QStringLiteral("newgame"))->trigger();
    for (int k = 0; k < 5; ++k) press(cell(&form, "Command1", k * 6));
    measure.window(&form);

    // The end of the game: the remark, then the uncovered board.
    when_message_box([&](QMessageBox* box) {
        measure.window(box);
        click(box->buttons().constFirst());
    });
    for (int k = 0; k < kCells; ++k) press(cell(&form, "Command1", k));
    measure.window(&form);

    for (const char* item : {"help_form", "about"}) {
        when_modal([](QWidget* window) { return window != nullptr; }, [&](QWidget* window) {
            measure.window(window);
            window->close();
        });
        form.findChild<QAction*>(QLatin1String(item))->trigger();
    }

    // The tightest fit in each window and dimension, then every text that does not fit.
    std::map<QString, const Fit*> tightest;
    for (const Fit& fit : measure.fits()) {
        const QString key = fit.where.section(u'/', 0, 0) + u' ' + QLatin1Char(fit.across);
        auto found = tightest.find(key);
        if (found == tightest.end() || fit.room - fit.needed < found->second->room - found->second->needed)
            tightest[key] = &fit;
    }
    for (const auto& [key, fit] : tightest) {
        qInfo("scale %.2f %s: tightest %s \"%s\" needs %.1f of %.1f %s", scale_asked(), qUtf8Printable(key),
              qUtf8Printable(fit->where), qUtf8Printable(fit->text.left(12)), fit->needed, fit->room,
              fit->across == 'n' ? "lines" : "px");
    }
    // Every text that overruns is named, not only the first: a translator mends them all at once.
    int measured = 0;
    QStringList overruns;
    for (const Fit& fit : measure.fits()) {
        ++measured;
        if (fit.needed <= fit.room + 0.01) continue;
        overruns += QStringLiteral("%1 \"%2\" %3: needs %4 of %5 px")
                        .arg(fit.where, fit.text.left(20), QString(QLatin1Char(fit.across)))
                        .arg(fit.needed, 0, 'f', 1)
                        .arg(fit.room, 0, 'f', 1);
    }
    QVERIFY2(overruns.isEmpty(), qUtf8Printable(overruns.join(QStringLiteral("\n    "))));
    qInfo("scale %.2f: %d measures, all inside", scale_asked(), measured);
    QVERIFY(measured > 150);
}

void TextFitTest::covers_lie_on_their_cells()
{
    // At any scale a cover hides exactly its cell, and the grid keeps one pitch.
    MainWindow form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const qreal ratio = form.devicePixelRatioF();
    QCOMPARE(ratio, scale_asked());
    for (int k = 0; k < kCells; ++k) {
        QWidget* cover = cell(&form, "sign", k);
        QWidget* pc = cell(&form, "pccom", k);
        QCOMPARE(cover->geometry(), pc->geometry());
        QCOMPARE(cover->parentWidget(), pc->parentWidget());
        QCOMPARE(cell(&form, "Command1", k)->size(), pc->size());
        const QPoint step = k % 5 ? cell(&form, "pccom", k)->pos() - cell(&form, "pccom", k - 1)->pos() : QPoint(24, 0);
        QCOMPARE(step, QPoint(24, 0));
    }
    // The covers are painted where the cells are: the picture of a cover is that of its place in the window.
    const QImage window = form.grab().toImage();
    for (int k : {0, 12, 24}) {
        CellButton* cover = cell(&form, "sign", k);
        const QImage alone = cover->grab().toImage().convertToFormat(window.format());
        const QRect place(QPointF(QPointF(cover->mapTo(&form, QPoint())) * ratio).toPoint(), alone.size());
        const QImage there = window.copy(place);
        // The bevel's light edges sit on the same device pixels (the next cell to the
        // right and below overlaps the shadow edges by a pixel, as the grid is laid out).
        const int inner = int(std::floor(ratio));
        for (int x = 0; x < alone.width() - 2 * inner; ++x) QCOMPARE(there.pixel(x, 0), alone.pixel(x, 0));
        for (int y = 0; y < alone.height() - 2 * inner; ++y) QCOMPARE(there.pixel(0, y), alone.pixel(0, y));
        QCOMPARE(there.pixel(0, 0), qRgb(255, 255, 255));
    }
}

QTEST_MAIN(TextFitTest)
#include "text_fit_test.moc"
