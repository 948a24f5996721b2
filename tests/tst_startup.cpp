// Start-up: the program's start shows the splash window and returns at once, and
// picture n is the file "n.jpg" directly in the program folder.
#include "support/WindowOpen.h"
#include "support/ErrorNumber.h"
#include "support/Harness.h"
#include "game/PictureFiles.h"
#include "platform/Forms.h"
#include "platform/Picture.h"
#include "platform/Runtime.h"
#include "program/Program.h"
#include "windows/SplashWindow.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QtTest>

using namespace platform;

class TestStartup : public QObject {
    Q_OBJECT

private slots:
    // The splash window is on the screen when start returns; the
    // game window waits for the splash to lead on to it.
    void startShowsTheSplashAndReturns()
    {
        Harness harness;
        Program program(harness.files(), platform::Zoom());
        QVERIFY(!program.splash());

        // Note the moment the splash window is shown.
        struct ShowWatcher : QObject {
            const Program &program;
            int splashShown = 0;
            explicit ShowWatcher(const Program &watched) : program(watched) {}
            bool eventFilter(QObject *object, QEvent *event) override
            {
                const SplashWindow *splash = program.splash();
                if (event->type() == QEvent::Show && splash && object == splash->window())
                    ++splashShown;
                return false;
            }
        } watcher(program);
        qApp->installEventFilter(&watcher);
        program.start();
        qApp->removeEventFilter(&watcher);

        QCOMPARE(watcher.splashShown, 1);
        QVERIFY(windowOpen(program.splash()));
        QVERIFY(!program.game());
        // start has returned, the splash keeps the program running.
        QVERIFY(Forms::anyLoaded());
        QCOMPARE(Forms::loadedCount(), 1);
        QCOMPARE(harness.messages, QStringList());
        QCOMPARE(harness.ends, 0);
    }

    void noPictureOutsideOneToSeven_data()
    {
        QTest::addColumn<int>("picture");
        QTest::newRow("0") << 0;
        QTest::newRow("8") << 8;
        QTest::newRow("-1") << -1;
        QTest::newRow("largest") << 32767;
    }
    void noPictureOutsideOneToSeven()
    {
        QFETCH(int, picture);
        Harness harness;
        QCOMPARE(errorNumberOf([&] { pictureFilePath(harness.files(), picture); }), int(RuntimeError::SubscriptOutOfRange));
    }

    // Whatever the folder is called, picture n is "n.jpg" directly in it.
    void pictureIsTheFileDirectlyInTheProgramFolder_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("expected"); // for picture 3
        QTest::newRow("plain folder") << "/games/tanapiko" << "/games/tanapiko/3.jpg";
        QTest::newRow("blank in the name") << "/home/my games/tanapiko" << "/home/my games/tanapiko/3.jpg";
        QTest::newRow("Japanese name") << "/home/たろう/パズル" << "/home/たろう/パズル/3.jpg";
        QTest::newRow("dots in the name") << "/opt/tanapiko.1.1" << "/opt/tanapiko.1.1/3.jpg";
        QTest::newRow("named like a picture") << "/games/1.jpg" << "/games/1.jpg/3.jpg";
        QTest::newRow("the root folder") << "/" << "/3.jpg";
    }
    void pictureIsTheFileDirectlyInTheProgramFolder()
    {
        QFETCH(QString, folder);
        QFETCH(QString, expected);
        const progress::GameFiles files(QDir::toNativeSeparators(folder));
        auto located = [&](int picture) {
            return QDir::cleanPath(QDir::fromNativeSeparators(pictureFilePath(files, picture)));
        };
        QCOMPARE(located(3), expected);
        for (int n = 1; n <= 7; ++n) {
            const QFileInfo file(located(n));
            QCOMPARE(file.fileName(), QStringLiteral("%1.jpg").arg(n));
            QCOMPARE(file.path(), QDir::cleanPath(folder));
        }
    }

    void thePicturesAreFoundBesideTheProgram()
    {
        Harness harness;
        for (int n = 1; n <= 7; ++n) {
            const QString path = pictureFilePath(harness.files(), n);
            QCOMPARE(QFileInfo(path).absolutePath(), QFileInfo(harness.folder()).absoluteFilePath());
            const Picture picture = loadPicture(path);
            QCOMPARE(picture.pixelWidth(), 378);
            QCOMPARE(picture.pixelHeight(), 378);
        }
    }
};

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
