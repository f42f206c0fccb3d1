// SPDX-License-Identifier: GPL-3.0-or-later
// A probe loaded into a Qt program with LD_PRELOAD, so that the program timed
// is the one users run, with no bench code in it. When the program's
// application object is made, it starts watching paint events (paint_watcher.h);
// once the awaited windows are painted it prints
// "first_paint_ns <CLOCK_MONOTONIC ns> maxrss_kb <peak RSS>" on stdout and ends
// the process at once.

#include <sys/resource.h>
#include <time.h>

#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>

#include "paint_watcher.h"

namespace {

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

// Runs when the library is loaded, before the program's main(); Qt calls the
// routine when the application object is constructed.
[[maybe_unused]] const bool registered = [] {
    qAddPreRoutine([] { ravlo_bench::start_watching(report); });
    return true;
}();

}  // namespace
