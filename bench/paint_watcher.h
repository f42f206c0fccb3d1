// SPDX-License-Identifier: GPL-3.0-or-later
// The watch shared by the start-up probes: once every window named in
// FIRST_PAINT_WINDOWS (objectNames, comma-separated) has been painted, and the
// event that painted the last of them has been handled, it calls the probe's
// report, which ends the program. FIRST_PAINT_TRACE=1 lists the paints of
// top-level windows on stderr, with their titles (which show the language the
// program speaks).

#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

namespace ravlo_bench {

// A probe that never sees its paint must not hang the driver.
constexpr int kGiveUpMs = 20'000;

using Report = void (*)();

class PaintWatcher : public QObject {
public:
    PaintWatcher(QStringList awaited, Report report) : awaited_(std::move(awaited)), report_(report) {}

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        if (event->type() != QEvent::Paint || !receiver->isWidgetType()) return false;
        auto* widget = static_cast<QWidget*>(receiver);
        if (!widget->isWindow()) return false;
        if (trace_) {
            std::fprintf(stderr, "paint %s \"%s\"\n", qPrintable(widget->objectName()),
                         qUtf8Printable(widget->windowTitle()));
        }
        if (awaited_.removeAll(widget->objectName()) > 0 && awaited_.isEmpty()) {
            // The window's children are painted after it, in the same pass, and the
            // pass ends with the flush to the screen: report once the event loop
            // is back, with all of that done.
            QTimer::singleShot(0, this, report_);
        }
        return false;
    }

private:
    QStringList awaited_;
    Report report_;
    const bool trace_ = qEnvironmentVariableIsSet("FIRST_PAINT_TRACE");
};

inline void start_watching(Report report)
{
    QStringList awaited = qEnvironmentVariable("FIRST_PAINT_WINDOWS").split(QLatin1Char(','), Qt::SkipEmptyParts);
    if (awaited.isEmpty()) {
        std::fprintf(stderr, "first_paint_probe: FIRST_PAINT_WINDOWS names no window\n");
        std::_Exit(2);
    }
    QCoreApplication* app = QCoreApplication::instance();
    app->installEventFilter(new PaintWatcher(std::move(awaited), report));
    QTimer::singleShot(kGiveUpMs, app, [] {
        std::fprintf(stderr, "first_paint_probe: no first paint within %d ms\n", kGiveUpMs);
        std::_Exit(1);
    });
}

}  // namespace ravlo_bench
