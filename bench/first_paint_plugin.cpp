// SPDX-License-Identifier: GPL-3.0-or-later
// The start-up probe for Windows, where nothing like LD_PRELOAD exists: a Qt
// "generic" plug-in, which Qt loads into any program started with
// QT_QPA_GENERIC_PLUGINS=ravlo_first_paint, so the program timed is still the
// one users run. Once the awaited windows are painted (paint_watcher.h) it ends
// the process with kPainted, which tells the bench the paint was seen; the time
// is taken from outside, at the process's end.

#include <QGenericPlugin>

#include <cstdlib>

#include "paint_watcher.h"

namespace {

constexpr int kPainted = 42;

class FirstPaintPlugin : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "first_paint_plugin.json")

public:
    QObject* create(const QString&, const QString&) override
    {
        ravlo_bench::start_watching([] { std::_Exit(kPainted); });
        return new QObject(QCoreApplication::instance());
    }
};

}  // namespace

#include "first_paint_plugin.moc"
