// SPDX-License-Identifier: GPL-3.0-or-later
// The game's accessibility tree, mirrored into the page for a screen reader.
// Qt 6.4's wasm platform draws every control onto one canvas and has no
// accessibility of its own: a screen reader would find only the page. Every
// control already has its QAccessible interface (the same that AT-SPI and UI
// Automation read), so this keeps a layer of elements with ARIA roles over the
// canvas that says what those interfaces say, and only that: roles, names,
// descriptions, values and states all come from them, but for the windows'
// close boxes, which Qt's platform draws and no interface offers (below). The
// elements are made by web/accessibility-mirror.js, which this sends what
// changed.
//
// The layer follows Qt's accessibility events: an event marks what it names,
// and a moment later what was marked is read again and sent, if it differs
// from what the page has. Nothing is read that no event named, but for the
// windows' places, which Qt tells no screen reader of.
//
// Activating an element (a screen reader's click, Enter or Space) calls the
// interface's action, handed on as a posted event, as every click is
// (input_on_loop_stack.cpp): it runs on the waiting modal loop's stack, from
// where the dialog it opens can wait in turn.

#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QObject>
#include <QSet>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>

#include <algorithm>
#include <string>

#include <emscripten/emscripten.h>
#include <emscripten/val.h>

namespace {

using Interface = QAccessibleInterface;

QString key_of(Interface* node) { return QString::number(QAccessible::uniqueId(node)); }

Interface* interface_of(const QString& key)
{
    bool ok = false;
    const uint id = key.toUInt(&ok);
    return ok ? QAccessible::accessibleInterface(id) : nullptr;
}

const QString kRoot = QStringLiteral("root");
const QString kLeftOut;  // a role that the page does not show

// The role map: Qt's role of a node, as the page names it. Empty: a plain
// container, which says nothing itself.
QString page_role(Interface* node)
{
    switch (node->role()) {
    case QAccessible::Button:
    case QAccessible::ButtonMenu:
        return QStringLiteral("button");
    case QAccessible::CheckBox: return QStringLiteral("checkbox");
    case QAccessible::RadioButton: return QStringLiteral("radio");
    case QAccessible::List: return QStringLiteral("list");
    case QAccessible::ListItem: return QStringLiteral("listitem");
    case QAccessible::EditableText: return QStringLiteral("textbox");
    case QAccessible::ScrollBar:
    case QAccessible::Slider:
        return QStringLiteral("slider");
    case QAccessible::SpinBox: return QStringLiteral("spinbutton");
    case QAccessible::StaticText: return QStringLiteral("text");
    case QAccessible::Graphic: return node->text(QAccessible::Name).isEmpty() ? kLeftOut : QStringLiteral("img");
    case QAccessible::MenuBar: return QStringLiteral("menubar");
    case QAccessible::PopupMenu: return QStringLiteral("menu");
    case QAccessible::MenuItem: return QStringLiteral("menuitem");
    case QAccessible::Separator: return QStringLiteral("separator");
    case QAccessible::Grouping: return QStringLiteral("group");
    case QAccessible::Dialog: return QStringLiteral("dialog");
    case QAccessible::AlertMessage: return QStringLiteral("alertdialog");
    case QAccessible::Window: return QStringLiteral("region");
    case QAccessible::ToolTip:
    case QAccessible::TitleBar:
        return kLeftOut;
    default: return QStringLiteral("generic");
    }
}

// One element of the page: an interface's, or one with none: a grid's row or
// cell, or a window's close box.
struct Element {
    QString key;
    Interface* node = nullptr;
    QString role;
    QRect rect;                 // on the screen
    QList<Element> kids;        // known only where computed
    bool kids_known = false;
};

// A window's close box: Qt's platform draws it on the window's title bar, and
// no interface offers it, but it is the one way the help and about windows
// close. Its element is keyed after its window's, and named with Qt's own
// word for a title bar's close box, in the game's language.
const QLatin1Char kCloseBox('x');

QString close_box_key(const QString& window_key) { return kCloseBox + window_key; }

bool is_close_box(const QString& key) { return key.startsWith(kCloseBox); }

// Where Qt's platform draws a window's close box (its title bar's layout): at
// the bar's right end, a square 2 px inside the bar's height. None where it
// draws no title bar or no close box.
QRect close_box_of(const QWidget* window)
{
    const QWindow* handle = window->windowHandle();
    if (!handle || !(handle->flags() & Qt::WindowSystemMenuHint)) return {};
    const QRect frame = window->frameGeometry();
    const QRect inside = window->geometry();
    const int border = inside.left() - frame.left();
    const int title = inside.top() - frame.top() - 2 * border;
    const int margin = 2;
    const int side = title - 2 * margin;
    if (border < 0 || side <= 0) return {};
    const int bar_right = frame.left() + frame.width() - border - 1;
    return {bar_right - (side + margin), frame.top() + border + margin, side, side};
}

// Tells the page's script what changed: a list of elements, each with what
// changed of it (web/accessibility-mirror.js reads it).
void send(const QJsonArray& batch)
{
    const QByteArray json = QJsonDocument(batch).toJson(QJsonDocument::Compact);
    emscripten::val::module_property("ravloMirror").call<void>("apply", std::string(json.constData(), json.size()));
}

class Mirror : public QObject {
public:
    static Mirror* instance;

    explicit Mirror(QObject* parent) : QObject(parent)
    {
        flush_timer_.setSingleShot(true);
        // A moment after the event: a screen reader hears it no later, and
        // the game paints what changed before the page's elements are made.
        flush_timer_.setInterval(30);
        connect(&flush_timer_, &QTimer::timeout, this, [this] { flush(); });
        restructure(kRoot);
    }

    void heard(QAccessibleEvent* event)
    {
        Interface* node = event->accessibleInterface();
        if (!node) return;
        switch (event->type()) {
        case QAccessible::ObjectShow:
        case QAccessible::ObjectHide:
        case QAccessible::ObjectReorder:
        case QAccessible::ParentChanged:
        case QAccessible::Alert:
        case QAccessible::PopupMenuStart:
        case QAccessible::PopupMenuEnd:
        case QAccessible::DialogStart:
        case QAccessible::DialogEnd:
            if (is_window(node)) restructure(kRoot);
            else if (Interface* parent = node->parent()) restructure(key_of(parent));
            break;
        case QAccessible::TableModelChanged:
        case QAccessible::ObjectCreated:
            restructure(key_of(node));
            break;
        case QAccessible::ObjectDestroyed: break;
        default:
            mark(props_dirty_, key_of(node));
            break;
        }
    }

    // A window moved or changed its size (Qt sends no event a screen reader hears).
    void window_moved(QWidget* window, bool resized)
    {
        Interface* node = QAccessible::queryAccessibleInterface(window);
        if (!node) return;
        const QString key = key_of(node);
        if (!sent_.contains(key)) return;
        if (resized) restructure(key);
        else mark(moved_, key);
    }

    void act(const QString& key, int which)
    {
        Interface* node = interface_of(key);
        if (!node || blocked(node)) return;
        const QStringList chosen = actions_of(node);
        if (which < chosen.size() && !chosen[which].isEmpty()) node->actionInterface()->doAction(chosen[which]);
    }

    // As a click on its close box does: the window is asked to close (and a
    // window under a modal one refuses: no_close_under_modal.cpp).
    void close(const QString& window_key)
    {
        Interface* node = interface_of(window_key);
        if (!node || !is_window(node)) return;
        if (QWindow* handle = static_cast<QWidget*>(node->object())->windowHandle()) handle->close();
    }

    void set_text(const QString& key, const QString& text)
    {
        if (Interface* node = interface_of(key); node && !node->state().readOnly && !node->state().disabled && !blocked(node))
            node->setText(QAccessible::Value, text);
    }

    void set_value(const QString& key, double value)
    {
        Interface* node = interface_of(key);
        if (node && node->valueInterface() && !node->state().disabled && !blocked(node))
            node->valueInterface()->setCurrentValue(value);
    }

private:
    // What the page has of an element.
    struct Sent {
        QByteArray props;
        QString role;
        QStringList kids;
        QString parent;  // the element it lies in on the page
        QPoint origin;   // that element's corner on the screen
        QRect window;    // its window, on the screen
    };

    // A node's default action (its press, toggle or menu's opening) and the
    // second, if any: what a right click does (the hand entry's take-back).
    // Qt's "SetFocus" is none: the page's own focus is the keyboard's.
    static QStringList actions_of(Interface* node)
    {
        QAccessibleActionInterface* actions = node->actionInterface();
        if (!actions) return {};
        QStringList names = actions->actionNames();
        names.removeAll(QAccessibleActionInterface::setFocusAction());
        QString first;
        for (const QString& name : {QAccessibleActionInterface::pressAction(), QAccessibleActionInterface::toggleAction(),
                                    QAccessibleActionInterface::showMenuAction()}) {
            if (first.isEmpty() && names.contains(name)) first = name;
        }
        if (first.isEmpty() && !names.isEmpty()) first = names.first();
        if (first.isEmpty()) return {};
        names.removeAll(first);
        return names.isEmpty() ? QStringList{first} : QStringList{first, names.first()};
    }

    static bool is_window(Interface* node)
    {
        const QObject* object = node->object();
        return object && object->isWidgetType() && static_cast<const QWidget*>(object)->isWindow();
    }

    // A control of a window that a modal window blocks: a click on it does
    // nothing, and neither may its element (Qt's actions would act all the same).
    static bool blocked(Interface* node)
    {
        for (Interface* at = node; at; at = at->parent()) {
            if (!is_window(at)) continue;
            QWindow* handle = static_cast<QWidget*>(at->object())->windowHandle();
            return handle && QGuiApplicationPrivate::instance()->isWindowBlocked(handle);
        }
        return false;
    }

    void mark(QStringList& list, const QString& key)
    {
        if (!list.contains(key)) list.append(key);
        if (!flush_timer_.isActive()) flush_timer_.start();
    }

    void restructure(const QString& key) { mark(restructured_, key); }

    // What the page says of a node, but for its place and its children.
    static QJsonObject props_of(Interface* node, const QString& role)
    {
        QJsonObject props{{QStringLiteral("r"), role}};
        const QAccessible::State state = node->state();
        auto put = [&](const char* name, const QString& text) {
            if (!text.isEmpty()) props.insert(QLatin1String(name), text);
        };
        put("n", node->text(QAccessible::Name));
        put("d", node->text(QAccessible::Description));
        if (role == QLatin1String("textbox")) {
            if (QAccessibleTextInterface* text = node->textInterface())
                props.insert(QStringLiteral("v"), text->text(0, text->characterCount()));
            else
                props.insert(QStringLiteral("v"), node->text(QAccessible::Value));
        }
        if (QAccessibleValueInterface* value = node->valueInterface(); value && role != QLatin1String("text")) {
            props.insert(QStringLiteral("vn"), value->currentValue().toDouble());
            props.insert(QStringLiteral("vmin"), value->minimumValue().toDouble());
            props.insert(QStringLiteral("vmax"), value->maximumValue().toDouble());
        }
        QString flags;
        if (state.disabled) flags += QLatin1Char('d');
        if (state.checkable) flags += state.checked ? QLatin1Char('C') : QLatin1Char('c');
        if (state.readOnly) flags += QLatin1Char('o');
        if (state.multiLine) flags += QLatin1Char('M');
        if (state.hasPopup) flags += QLatin1Char('h');
        if (state.expanded) flags += QLatin1Char('e');
        if (const QObject* object = node->object(); object && object->isWidgetType()) {
            const auto* widget = static_cast<const QWidget*>(object);
            if (widget->isWindow() && widget->isModal()) flags += QLatin1Char('m');
        }
        const qsizetype actions = actions_of(node).size();
        if (actions > 0) flags += QLatin1Char('a');
        if (actions > 1) flags += QLatin1Char('A');
        put("s", flags);
        return props;
    }

    // A node's children as the page shows them. Left out: what the eye cannot
    // see (invisible, or drawn wholly outside its window, as the new-game
    // dialog's folded panel is; a list's rows scroll, and stay). A control drawn
    // inside a frame that is its sibling goes into that frame, as the eye
    // groups it: the boards' cells into their names' frames, the order options
    // into theirs.
    static QList<Element> children_of(Interface* parent, const QRect& window)
    {
        QList<Element> list;
        for (int i = 0; i < parent->childCount(); ++i) {
            Interface* child = parent->child(i);
            if (!child || child->state().invisible) continue;
            Element element{key_of(child), child, page_role(child), child->rect(), {}, false};
            if (element.role.isEmpty()) continue;
            if (element.role != QLatin1String("listitem") && !window.isNull() && !element.rect.intersects(window)) continue;
            list.append(element);
        }
        for (Element& frame : list) {
            if (frame.role != QLatin1String("group")) continue;
            frame.kids = children_of(frame.node, window);
            frame.kids_known = true;
            for (auto it = list.begin(); it != list.end();) {
                if (it->role != QLatin1String("group") && frame.rect.contains(it->rect)) {
                    frame.kids.append(*it);
                    it = list.erase(it);
                } else {
                    ++it;
                }
            }
        }
        return list;
    }

    // A frame of buttons in rows of equal length, at least two by two: a board.
    static QMap<int, QList<Element>> rows_of(const QList<Element>& kids)
    {
        QMap<int, QList<Element>> rows;
        for (const Element& kid : kids) {
            if (kid.role != QLatin1String("button")) return {};
            rows[kid.rect.y()].append(kid);
        }
        if (rows.size() < 2) return {};
        const qsizetype width = rows.first().size();
        for (auto& row : rows) {
            if (row.size() != width || width < 2) return {};
            std::sort(row.begin(), row.end(), [](const Element& a, const Element& b) { return a.rect.x() < b.rect.x(); });
        }
        return rows;
    }

    // The element and, for those the page has not yet or whose children
    // changed, its children, as the page's script reads them.
    QJsonObject describe(Element& element, const QString& parent, const QPoint& origin, QRect window, bool restructuring,
                         QSet<QString>& seen)
    {
        seen.insert(element.key);
        Sent& sent = sent_[element.key];
        const bool known = !sent.role.isEmpty();
        sent.parent = parent;
        sent.origin = origin;
        sent.window = window;
        QJsonObject out{{QStringLiteral("k"), element.key}};
        const QRect at = element.rect.translated(-origin);
        out.insert(QStringLiteral("x"), at.x());
        out.insert(QStringLiteral("y"), at.y());
        out.insert(QStringLiteral("w"), at.width());
        out.insert(QStringLiteral("h"), at.height());
        if (element.node && is_window(element.node)) window = element.rect;

        const bool expand = !known || restructuring || element.kids_known || !element.node;
        QList<Element> kids;
        if (expand) {
            kids = element.kids_known || !element.node ? element.kids : children_of(element.node, window);
            if (element.node && is_window(element.node)) {
                // First, as a title bar comes first.
                const QRect box = close_box_of(static_cast<const QWidget*>(element.node->object()));
                if (!box.isNull()) {
                    kids.prepend(Element{close_box_key(element.key), nullptr, QStringLiteral("button"), box, {}, true});
                }
            }
            if (element.role == QLatin1String("group")) {
                if (auto rows = rows_of(kids); !rows.isEmpty()) {
                    element.role = QStringLiteral("grid");
                    QList<Element> grid;
                    int n = 0;
                    for (const QList<Element>& row : std::as_const(rows)) {
                        Element line{element.key + QStringLiteral("/") + QString::number(n++), nullptr,
                                     QStringLiteral("row"), {}, {}, true};
                        for (const Element& cell : row) {
                            Element wrapper{QStringLiteral("c") + cell.key, nullptr, QStringLiteral("gridcell"),
                                            cell.rect, {cell}, true};
                            line.rect |= cell.rect;
                            line.kids.append(wrapper);
                        }
                        grid.append(line);
                    }
                    kids = grid;
                } else if (std::any_of(kids.begin(), kids.end(),
                                       [](const Element& e) { return e.role == QLatin1String("radio"); })) {
                    element.role = QStringLiteral("radiogroup");
                }
            }
        } else {
            element.role = sent.role;
        }

        QJsonObject props = element.node ? props_of(element.node, element.role) : QJsonObject{{QStringLiteral("r"), element.role}};
        if (is_close_box(element.key)) {
            props.insert(QStringLiteral("n"), QCoreApplication::translate("QMdiSubWindow", "Close"));
            props.insert(QStringLiteral("s"), QStringLiteral("a"));
        }
        const QByteArray bytes = QJsonDocument(props).toJson(QJsonDocument::Compact);
        // All of them, or none: what is left out, the page clears.
        if (bytes != sent.props) {
            for (auto it = props.begin(); it != props.end(); ++it) out.insert(it.key(), it.value());
            sent.props = bytes;
        }
        sent.role = element.role;

        if (expand) {
            QJsonArray specs;
            QStringList keys;
            for (Element& kid : kids) {
                specs.append(describe(kid, element.key, element.rect.topLeft(), window, false, seen));
                keys.append(kid.key);
            }
            Sent& again = sent_[element.key];  // the hash may have grown
            for (const QString& old : std::as_const(again.kids)) {
                if (!keys.contains(old)) dropped_.append(old);
            }
            again.kids = keys;
            out.insert(QStringLiteral("c"), specs);
        }
        return out;
    }

    // The visible windows, back to front as Qt lists them.
    QList<Element> windows() const
    {
        QList<Element> list;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (!widget->isVisible()) continue;
            Interface* node = QAccessible::queryAccessibleInterface(widget);
            if (!node || node->state().invisible) continue;
            const QString role = page_role(node);
            if (role.isEmpty()) continue;
            list.append(Element{key_of(node), node, role, node->rect(), {}, false});
        }
        return list;
    }

    void forget(const QString& key, const QSet<QString>& seen)
    {
        if (seen.contains(key)) return;
        const auto it = sent_.find(key);
        if (it == sent_.end()) return;
        const QStringList kids = it->kids;
        sent_.erase(it);
        for (const QString& kid : kids) forget(kid, seen);
    }

    void flush()
    {
        QJsonArray batch;
        QSet<QString> seen;
        QStringList restructured = std::exchange(restructured_, {});
        // The windows first: what went with a window is not read again.
        if (restructured.removeAll(kRoot)) {
            Element root{kRoot, nullptr, QStringLiteral("root"), {}, windows(), true};
            batch.append(describe(root, {}, {}, {}, true, seen));
        }
        for (QString key : std::as_const(restructured)) {
            // A frame's children lie among its siblings: its parent is read again.
            while (sent_.contains(key) && is_frame(sent_[key].role)) key = sent_[key].parent;
            if (seen.contains(key) || dropped_.contains(key)) continue;
            Interface* node = interface_of(key);
            if (!node || !sent_.contains(key) || node->state().invisible) continue;
            const Sent sent = sent_[key];
            Element element{key, node, sent.role, node->rect(), {}, false};
            batch.append(describe(element, sent.parent, sent.origin, sent.window, true, seen));
        }
        for (const QString& key : std::exchange(dropped_, {})) forget(key, seen);
        for (const QString& key : std::exchange(moved_, {})) {
            Interface* node = interface_of(key);
            if (seen.contains(key) || !node || !sent_.contains(key)) continue;
            const QRect at = node->rect().translated(-sent_[key].origin);
            batch.append(QJsonObject{{QStringLiteral("k"), key}, {QStringLiteral("x"), at.x()},
                                     {QStringLiteral("y"), at.y()}, {QStringLiteral("w"), at.width()},
                                     {QStringLiteral("h"), at.height()}});
        }
        for (const QString& key : std::exchange(props_dirty_, {})) {
            Interface* node = interface_of(key);
            if (seen.contains(key) || !node || !sent_.contains(key)) continue;
            Sent& sent = sent_[key];
            QJsonObject props = props_of(node, sent.role);
            const QByteArray bytes = QJsonDocument(props).toJson(QJsonDocument::Compact);
            if (bytes == sent.props) continue;
            sent.props = bytes;
            props.insert(QStringLiteral("k"), key);
            batch.append(props);
        }
        if (!batch.isEmpty()) send(batch);
    }

    static bool is_frame(const QString& role)
    {
        return role == QLatin1String("group") || role == QLatin1String("grid") || role == QLatin1String("radiogroup");
    }

    QTimer flush_timer_;
    QHash<QString, Sent> sent_;
    QStringList restructured_, props_dirty_, moved_, dropped_;
};

Mirror* Mirror::instance = nullptr;

// Windows that move or change size: Qt tells no screen reader of that.
class WindowWatch : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if ((type == QEvent::Move || type == QEvent::Resize) && watched->isWidgetType()
            && static_cast<QWidget*>(watched)->isWindow() && Mirror::instance) {
            Mirror::instance->window_moved(static_cast<QWidget*>(watched), type == QEvent::Resize);
        }
        return false;
    }
};

// What the page asked for, done where the innermost modal loop waits.
class Request : public QEvent {
public:
    static QEvent::Type kind()
    {
        static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
        return type;
    }
    enum class What { act, close, text, value };
    Request(What what, QString key, int which, QString text, double value)
        : QEvent(kind()), what(what), key(std::move(key)), which(which), text(std::move(text)), value(value)
    {
    }
    What what;
    QString key;
    int which;
    QString text;
    double value;
};

class RequestTaker : public QObject {
public:
    using QObject::QObject;

protected:
    void customEvent(QEvent* event) override
    {
        if (event->type() != Request::kind() || !Mirror::instance) return;
        const auto& request = *static_cast<Request*>(event);
        switch (request.what) {
        case Request::What::act: Mirror::instance->act(request.key, request.which); break;
        case Request::What::close: Mirror::instance->close(request.key); break;
        case Request::What::text: Mirror::instance->set_text(request.key, request.text); break;
        case Request::What::value: Mirror::instance->set_value(request.key, request.value); break;
        }
    }
};

RequestTaker* taker = nullptr;

void post(Request::What what, unsigned key, int which, const QString& text, double value)
{
    if (taker) QCoreApplication::postEvent(taker, new Request(what, QString::number(key), which, text, value));
}

void start_mirror()
{
    // Qt's platform here has no accessibility bridge, so it never turns
    // accessibility on, and Qt would send its events nowhere.
    QPlatformIntegration* platform = QGuiApplicationPrivate::platformIntegration();
    if (!platform || !platform->accessibility()) return;
    Mirror::instance = new Mirror(qApp);
    taker = new RequestTaker(qApp);
    qApp->installEventFilter(new WindowWatch(qApp));
    QAccessible::installUpdateHandler([](QAccessibleEvent* event) {
        if (Mirror::instance) Mirror::instance->heard(event);
    });
    platform->accessibility()->setActive(true);
}

}  // namespace

// Keys are Qt's accessibility ids, which start past the largest int.

// The page's element with this key was activated: its default action (which 0),
// or the second one (1: a right click's, the context-menu key's).
extern "C" EMSCRIPTEN_KEEPALIVE void ravlo_mirror_act(unsigned key, int which)
{
    post(Request::What::act, key, which, {}, 0);
}

// The close box of the window with this key was activated.
extern "C" EMSCRIPTEN_KEEPALIVE void ravlo_mirror_close(unsigned window_key)
{
    post(Request::What::close, window_key, 0, {}, 0);
}

// The page's text box with this key was typed in: its text, as the page has it now.
extern "C" EMSCRIPTEN_KEEPALIVE void ravlo_mirror_text(unsigned key)
{
    const std::string text = emscripten::val::module_property("ravloMirror").call<std::string>("text", key);
    post(Request::What::text, key, 0, QString::fromStdString(text), 0);
}

// The page's slider with this key was moved.
extern "C" EMSCRIPTEN_KEEPALIVE void ravlo_mirror_value(unsigned key, double value)
{
    post(Request::What::value, key, 0, {}, value);
}

Q_COREAPP_STARTUP_FUNCTION(start_mirror)
