// SPDX-License-Identifier: GPL-3.0-or-later
// What the page's tests ask the game: its visible controls and menu items, each
// with its name, its text and where it is on the page. Qt draws every control onto one
// canvas, so without this a test could only guess where to click.

#include <QAbstractItemView>
#include <QApplication>
#include <QByteArray>
#include <QAction>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

#include <emscripten/emscripten.h>

extern "C" EMSCRIPTEN_KEEPALIVE const char* ravlo_widgets()
{
    static QByteArray json;
    QJsonArray list;
    if (qApp) {
        for (QWidget* widget : QApplication::allWidgets()) {
            if (!widget->isVisible()) continue;
            // Qt's global coordinates on the web are the page's CSS pixels.
            const QRect frame = widget->isWindow() ? widget->frameGeometry() : QRect();
            const QPoint at = widget->mapToGlobal(QPoint(0, 0));
            QJsonObject entry{
                {QStringLiteral("name"), widget->objectName()},
                {QStringLiteral("class"), QString::fromLatin1(widget->metaObject()->className())},
                {QStringLiteral("window"), widget->window()->objectName()},
                {QStringLiteral("text"), widget->isWindow() ? widget->windowTitle() : widget->property("text").toString()},
                {QStringLiteral("enabled"), widget->isEnabled()},
                {QStringLiteral("x"), at.x()},
                {QStringLiteral("y"), at.y()},
                {QStringLiteral("width"), widget->width()},
                {QStringLiteral("height"), widget->height()},
            };
            // A list's rows: the numbers called (the bench waits on the computer's
            // list for its reply, and calls only numbers not yet called).
            if (const auto* view = qobject_cast<const QAbstractItemView*>(widget); view && view->model()) {
                QJsonArray rows;
                for (int row = 0; row < view->model()->rowCount(); ++row)
                    rows.append(view->model()->index(row, 0).data().toString());
                entry.insert(QStringLiteral("rows"), rows);
            }
            if (widget->isWindow()) {
                entry.insert(QStringLiteral("isWindow"), true);
                entry.insert(QStringLiteral("modal"), widget->isModal());
                entry.insert(QStringLiteral("frame"), QJsonArray{frame.x(), frame.y(), frame.width(), frame.height()});
            }
            list.append(entry);
            // A menu's items are no widgets: each with its place on the page.
            const auto* bar = qobject_cast<const QMenuBar*>(widget);
            const auto* menu = qobject_cast<const QMenu*>(widget);
            if (!bar && !menu) continue;
            for (QAction* action : widget->actions()) {
                if (action->isSeparator() || !action->isVisible()) continue;
                const QRect where = bar ? bar->actionGeometry(action) : menu->actionGeometry(action);
                const QPoint corner = widget->mapToGlobal(where.topLeft());
                const QString name = action->menu() ? action->menu()->objectName() : action->objectName();
                list.append(QJsonObject{
                    {QStringLiteral("name"), name},
                    {QStringLiteral("class"), QStringLiteral("QAction")},
                    {QStringLiteral("window"), widget->window()->objectName()},
                    {QStringLiteral("text"), action->text()},
                    {QStringLiteral("enabled"), action->isEnabled()},
                    {QStringLiteral("x"), corner.x()},
                    {QStringLiteral("y"), corner.y()},
                    {QStringLiteral("width"), where.width()},
                    {QStringLiteral("height"), where.height()},
                });
            }
        }
    }
    json = QJsonDocument(list).toJson(QJsonDocument::Compact);
    return json.constData();
}

// How many numbers the computer has called (its list's rows): cheap enough to
// ask at every turn of the browser's loop while a reply is awaited, where the
// whole list above would cost the game the time it is timed on.
extern "C" EMSCRIPTEN_KEEPALIVE int ravlo_computer_calls()
{
    if (!qApp) return -1;
    for (QWidget* widget : QApplication::allWidgets()) {
        const auto* view = qobject_cast<const QAbstractItemView*>(widget);
        if (view && view->model() && widget->objectName() == QLatin1String("pcList")) return view->model()->rowCount();
    }
    return -1;
}
