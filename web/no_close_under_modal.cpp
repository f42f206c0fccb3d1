// SPDX-License-Identifier: GPL-3.0-or-later
// While a modal window is open, the windows under it take no input, their
// close boxes included, as on a desktop. Qt 6.4 for WebAssembly draws the
// close boxes itself and closes a window clicked there even when a modal
// window blocks it: a click on the main window's close box under the help
// window ended the game. Here a window that a modal one blocks refuses the
// close it is asked for by its frame (the game's own closes reach its widgets
// directly and never pass here).

#include <QCloseEvent>
#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QWindow>
#include <QtGui/private/qguiapplication_p.h>

namespace {

class NoCloseUnderModal : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        if (event->type() != QEvent::Close || !receiver->isWindowType()
            || !QGuiApplicationPrivate::instance()->isWindowBlocked(static_cast<QWindow*>(receiver))) {
            return QObject::eventFilter(receiver, event);
        }
        event->ignore();
        return true;
    }
};

void install_no_close_under_modal() { qApp->installEventFilter(new NoCloseUnderModal(qApp)); }

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(install_no_close_under_modal)
