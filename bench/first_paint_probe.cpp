#include "first_paint_probe.h"

#include <sys/resource.h>
#include <time.h>

#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

namespace {
// A probe that never sees its paint must not hang the driver.
constexpr int kGiveUpMs = 20'000;
}

FirstPaintProbe::FirstPaintProbe(int& argc, char** argv) : QApplication(argc, argv)
{
    QTimer::singleShot(kGiveUpMs, this, [] {
        std::fprintf(stderr, "no first paint within %d ms\n", kGiveUpMs);
        std::_Exit(1);
    });
}

bool FirstPaintProbe::notify(QObject* receiver, QEvent* event)
{
    if (event->type() == QEvent::Paint && receiver->isWidgetType() && on_paint && !done_) {
        done_ = on_paint(static_cast<QWidget*>(receiver));
    }
    ++depth_;
    const bool handled = QApplication::notify(receiver, event);
    --depth_;
    if (done_ && depth_ == 0) report_first_paint();
    return handled;
}

void report_first_paint()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("first_paint_ns %lld maxrss_kb %ld\n", now.tv_sec * 1'000'000'000LL + now.tv_nsec, usage.ru_maxrss);
    std::fflush(stdout);
    std::_Exit(0);
}
