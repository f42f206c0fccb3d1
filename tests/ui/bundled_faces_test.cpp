// SPDX-License-Identifier: GPL-3.0-or-later
// The faces that come with the game (on Windows, a fonts folder beside it):
// every font file in the folder is added, anything else is passed over.

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>

#include "ui/game_fonts.h"

namespace {

// Checks the count that ravlo::add_bundled_faces() returns for a temporary folder filled from each
// data row, and for a path that does not exist.
class BundledFacesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void adds_the_font_files_only_data()
    {
        QTest::addColumn<QStringList>("fonts");
        QTest::addColumn<QStringList>("others");
        QTest::addColumn<int>("added");
        QTest::newRow("empty") << QStringList{} << QStringList{} << 0;
        QTest::newRow("one face") << QStringList{QStringLiteral("face.ttf")} << QStringList{} << 1;
        QTest::newRow("a face and a licence")
            << QStringList{QStringLiteral("face.ttf")} << QStringList{QStringLiteral("LICENSE.txt")} << 1;
        // Ends in .ttf but gets the same plain text as the licence, so the count must follow the
        // content and not the name.
        QTest::newRow("not a font, named like one")
            << QStringList{} << QStringList{QStringLiteral("broken.ttf")} << 0;
    }

    void adds_the_font_files_only()
    {
        QFETCH(QStringList, fonts);
        QFETCH(QStringList, others);
        QFETCH(int, added);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        // QFile::copy() fails if the target exists, so a row must not list a name twice.
        for (const QString& name : fonts) QVERIFY(QFile::copy(QStringLiteral(RAVLO_TEST_FONT), folder.filePath(name)));
        for (const QString& name : others) {
            // Destroyed at the end of each pass, which closes the file and writes its text out
            // before the folder is read.
            QFile file(folder.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("not a font\n");
        }
        QCOMPARE(ravlo::add_bundled_faces(folder.path()), added);
    }

    void a_missing_folder_adds_nothing()
    {
        QTemporaryDir folder;
        // The parent is new and empty, so this path cannot exist.
        QCOMPARE(ravlo::add_bundled_faces(folder.filePath(QStringLiteral("no such folder"))), 0);
    }
};

}  // namespace

QTEST_MAIN(BundledFacesTest)
#include "bundled_faces_test.moc"
