// SPDX-License-Identifier: GPL-3.0-or-later
// A probe loaded into a Qt program with LD_PRELOAD, so that the program timed
// is the one users run, with no bench code in it. When the program's
// application object is made, it starts watching paint events; once every
// window named in FIRST_PAINT_WINDOWS (objectNames, comma-separated) has been
// painted, and the event that painted the last of them has been handled, it
// prints "first_paint_ns <CLOCK_MONOTONIC ns> maxrss_kb <peak RSS>" on stdout
// and ends the process at once.
//
// FIRST_PAINT_TRACE=1 lists the paints of top-level windows on stderr, with
// their titles (which show the language the program speaks).

#include <sys/resource.h>
#include <time.h>

#include <QCoreApplication>
#include <QEvent>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

namespace {

// A probe that never sees its paint must not hang the driver.
constexpr int kGiveUpMs = 20'000;

[[noreturn]] void report()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("first_paint_ns %lld maxrss_kb %ld\n", now.tv_sec * 1'000'000'000LL + now.tv_nsec, usage.ru_maxrss);
    std::fflush(stdout);
    std::_Exit(0);
}

class PaintWatcher : public QObject {
public:
    explicit PaintWatcher(QStringList awaited) : awaited_(std::move(awaited)) {}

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
            QTimer::singleShot(0, this, &report);
        }
        return false;
    }

private:
    QStringList awaited_;
    const bool trace_ = qEnvironmentVariableIsSet("FIRST_PAINT_TRACE");
};

void start_watching()
{
    QStringList awaited = qEnvironmentVariable("FIRST_PAINT_WINDOWS").split(QLatin1Char(','), Qt::SkipEmptyParts);
    if (awaited.isEmpty()) {
        std::fprintf(stderr, "first_paint_probe: FIRST_PAINT_WINDOWS names no window\n");
        std::_Exit(2);
    }
    QCoreApplication* app = QCoreApplication::instance();
    app->installEventFilter(new PaintWatcher(std::move(awaited)));
    QTimer::singleShot(kGiveUpMs, app, [] {
        std::fprintf(stderr, "first_paint_probe: no first paint within %d ms\n", kGiveUpMs);
        std::_Exit(1);
    });
}

// Runs when the library is loaded, before the program's main(); Qt calls the
// routine when the application object is constructed.
[[maybe_unused]] const bool registered = [] {
    qAddPreRoutine(start_watching);
    return true;
}();

}  // namespace
