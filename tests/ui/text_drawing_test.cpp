// SPDX-License-Identifier: GPL-3.0-or-later
// How the game asks Qt to draw its text: on Windows with Qt's own FreeType, as
// on Linux, whatever plug-in options the user gave; elsewhere as asked.

#include <QTest>

#include "ui/game_fonts.h"

namespace {

// The system is passed in as a bool, so the Windows rows and the Linux rows both run on whichever
// system builds the test.
class TextDrawingTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test pairs this with platform_request() by the _data suffix and runs that slot once per
    // row.
    void platform_request_data()
    {
        QTest::addColumn<QByteArray>("requested");
        QTest::addColumn<bool>("on_windows");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("windows, nothing asked") << QByteArray() << true << QByteArray("windows:fontengine=freetype");
        QTest::newRow("windows, the plug-in named") << QByteArray("windows") << true
                                                    << QByteArray("windows:fontengine=freetype");
        // Options already follow the colon, so the engine joins them after a comma:
        // "windows:darkmode=0" gains ",fontengine=freetype".
        QTest::newRow("windows, with options") << QByteArray("windows:darkmode=0") << true
                                               << QByteArray("windows:darkmode=0,fontengine=freetype");
        // A fontengine already in the request is kept, and no second one is appended.
        QTest::newRow("windows, an engine chosen") << QByteArray("windows:fontengine=directwrite") << true
                                                   << QByteArray("windows:fontengine=directwrite");
        // A request for another plug-in passes through unchanged, even on Windows.
        QTest::newRow("windows, headless") << QByteArray("offscreen") << true << QByteArray("offscreen");
        QTest::newRow("linux, nothing asked") << QByteArray() << false << QByteArray();
        QTest::newRow("linux, xcb") << QByteArray("xcb") << false << QByteArray("xcb");
    }

    void platform_request()
    {
        QFETCH(QByteArray, requested);
        QFETCH(bool, on_windows);
        QFETCH(QByteArray, expected);
        QCOMPARE(ravlo::platform_request(requested, on_windows), expected);
    }
};

}  // namespace

// Only byte arrays are compared, so a QCoreApplication is enough and no platform plug-in is
// loaded.
QTEST_GUILESS_MAIN(TextDrawingTest)
#include "text_drawing_test.moc"
