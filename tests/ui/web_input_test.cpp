// SPDX-License-Identifier: GPL-3.0-or-later
// The web build hands every click on as a posted event (web/input_on_loop_stack.cpp),
// handled once the waiting loop runs. A quick player's clicks pile up before
// that: each must still reach the control it was made on, once, in order; and
// a tap on a touch screen is a click like any other.
// The code is plain Qt, so it is tested here on the headless platform.

#include <QPointingDevice>
#include <QPushButton>
#include <QTest>
#include <QWidget>
#include <QWindow>

namespace {

// One mouse event as the platform hands it to Qt, with nothing handled after it.
void platform_mouse(QWindow* window, QPoint at, QEvent::Type type)
{
    static int timestamp = 1000;
    // Far apart in time: no double clicks.
    timestamp += 1000;
    const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    qt_handleMouseEvent(window, at, window->mapToGlobal(at), held, button, type, Qt::NoModifier, timestamp);
}

// A window with two buttons side by side, which note their clicks in order.
struct TwoButtons {
    TwoButtons()
    {
        window.resize(300, 60);
        left.setGeometry(10, 10, 100, 30);
        right.setGeometry(180, 10, 100, 30);
        QObject::connect(&left, &QPushButton::clicked, &window, [this] { order << QStringLiteral("left"); });
        QObject::connect(&right, &QPushButton::clicked, &window, [this] { order << QStringLiteral("right"); });
        window.show();
    }

    QWidget window;
    QPushButton left{QStringLiteral("left"), &window};
    QPushButton right{QStringLiteral("right"), &window};
    QStringList order;
};

}  // namespace

class WebInputTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void clicks_made_before_any_is_handled_each_reach_their_button()
    {
        TwoButtons b;
        QVERIFY(QTest::qWaitForWindowExposed(&b.window));
        QWindow* handle = b.window.windowHandle();

        // Clicks on the left button, the right one and the left again, made
        // before the loop runs, as a quick player's land in a browser: the
        // mouse moves there (handled at once), then presses and releases.
        const QList<QPoint> clicks{b.left.geometry().center(), b.right.geometry().center(), b.left.geometry().center()};
        for (const QPoint& at : clicks) {
            platform_mouse(handle, at, QEvent::MouseMove);
            platform_mouse(handle, at, QEvent::MouseButtonPress);
            platform_mouse(handle, at, QEvent::MouseButtonRelease);
        }
        QVERIFY2(b.order.isEmpty(), "handed on, not handled on the platform's own call");

        QCoreApplication::processEvents();
        QCOMPARE(b.order, (QStringList{QStringLiteral("left"), QStringLiteral("right"), QStringLiteral("left")}));
        QVERIFY(!b.left.isDown());
        QVERIFY(!b.right.isDown());
    }

    void taps_are_clicks_handed_on_like_the_mouse()
    {
        TwoButtons b;
        QVERIFY(QTest::qWaitForWindowExposed(&b.window));
        QWindow* handle = b.window.windowHandle();

        // A finger down and up on the right button, then on the left, as a
        // touch screen hands them to Qt, before the loop runs.
        static QPointingDevice* const screen = QTest::createTouchDevice();
        for (QPushButton* button : {&b.right, &b.left}) {
            const QPoint at = button->geometry().center();
            QTest::touchEvent(handle, screen, false).press(0, at, handle).commit(false);
            QTest::touchEvent(handle, screen, false).release(0, at, handle).commit(false);
        }
        QVERIFY2(b.order.isEmpty(), "handed on, not handled on the platform's own call");

        QCoreApplication::processEvents();
        QCOMPARE(b.order, (QStringList{QStringLiteral("right"), QStringLiteral("left")}));
        QVERIFY(!b.left.isDown());
        QVERIFY(!b.right.isDown());
    }
};

QTEST_MAIN(WebInputTest)
#include "web_input_test.moc"
