// Start-up: the picture table is filled before the splash window shows,
// and paths are the program folder followed directly by the entry.
#include "support/Harness.h"
#include "platform/Forms.h"
#include "platform/Runtime.h"
#include "windows/Splash.h"

#include <QApplication>
#include <QtTest>

using namespace platform;

class TestStartup : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { Forms::destroyAll(); }

    void tableIsFullBeforeTheSplashShows()
    {
        Harness harness;
        for (int n = 1; n <= 7; ++n)
            Module1::pictureFile(n).clear();

        // Look at the table at the moment the splash window is shown.
        QStringList seen;
        struct ShowWatcher : QObject {
            QStringList *seen;
            bool eventFilter(QObject *object, QEvent *event) override
            {
                if (event->type() == QEvent::Show && seen->isEmpty()
                    && object == Forms::instance<frmSplash>().window())
                    for (int n = 1; n <= 7; ++n)
                        *seen << Module1::pictureFile(n);
                return false;
            }
        } watcher;
        watcher.seen = &seen;
        qApp->installEventFilter(&watcher);
        Module1::Main();
        qApp->removeEventFilter(&watcher);

        QCOMPARE(seen, (QStringList{"\\1.jpg", "\\2.jpg", "\\3.jpg", "\\4.jpg", "\\5.jpg", "\\6.jpg", "\\7.jpg"}));
        QVERIFY(Forms::instance<frmSplash>().window()->isVisible());
        // Main has returned, the splash keeps the program running.
        QVERIFY(Forms::anyLoaded());
        QCOMPARE(harness.ends, 0);
    }

    void tableHasNoEntryOutsideOneToSeven()
    {
        Harness harness;
        QVERIFY_THROWS_EXCEPTION(RuntimeError, Module1::pictureFile(0));
        QVERIFY_THROWS_EXCEPTION(RuntimeError, Module1::pictureFile(8));
    }

    void fullPathIsFolderFollowedDirectlyByEntry_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("expected");
        QTest::newRow("plain folder") << "/games/tanapiko" << "/games/tanapiko/3.jpg";
        // No separator is added or taken away.
        QTest::newRow("folder ending in a separator") << "/games/tanapiko/" << "/games/tanapiko//3.jpg";
    }

    void fullPathIsFolderFollowedDirectlyByEntry()
    {
        QFETCH(QString, folder);
        QFETCH(QString, expected);
        Harness harness;
        testing::setAppPath(folder);
        QCOMPARE(App::pathOf(Module1::pictureFile(3)), expected);
    }

    void thePicturesAreFoundBesideTheProgram()
    {
        Harness harness;
        for (int n = 1; n <= 7; ++n) {
            const Picture picture = LoadPicture(App::pathOf(Module1::pictureFile(n)));
            QCOMPARE(picture.pixelWidth(), 378);
            QCOMPARE(picture.pixelHeight(), 378);
        }
    }
};

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
