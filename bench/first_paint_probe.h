#pragma once
// The application object of the start-up probes: it watches the paint events
// and ends the program right after the first one that completes the awaited
// screen, printing "first_paint_ns <CLOCK_MONOTONIC ns> maxrss_kb <peak RSS>".

#include <QApplication>

#include <functional>

class QWidget;

class FirstPaintProbe : public QApplication {
public:
    FirstPaintProbe(int& argc, char** argv);

    // Told of every widget about to be painted; returns true once the awaited
    // screen is complete. The report is printed when the outermost event that
    // led to that paint has been handled, so the whole window is drawn by then.
    std::function<bool(QWidget* painted)> on_paint;

    bool notify(QObject* receiver, QEvent* event) override;

private:
    int depth_ = 0;
    bool done_ = false;
};

// Prints the report and ends the process at once.
[[noreturn]] void report_first_paint();
