// What a second start's request does to the running game's window, from
// each state it may be in: restored if minimised (a full-screen window
// stays full-screen), raised and activated; with a message box open, the
// box is raised last and activated, so it is never hidden under the window
// it blocks.
#include "platform/Form.h"
#include "platform/Forms.h"
#include "platform/Runtime.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>

#include <functional>

namespace {

class PlainWindow : public platform::Form {
public:
    PlainWindow()
    {
        setTitle(QStringLiteral("game"));
        setWidth(6000);
        setHeight(4000);
    }
};

// A window whose start-up, before it is first shown, does `duringLoad`
// (the game's puts up a box when its progress file cannot be read).
class LoadingWindow : public platform::Form {
public:
    std::function<void()> duringLoad;

protected:
    void onLoad() override
    {
        if (duringLoad)
            duringLoad();
    }
};

// Once a message box is up and has the focus, `act` on it.
void whenBoxShown(const std::function<void(QMessageBox *)> &act)
{
    QTimer::singleShot(10, [act] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || !QApplication::focusWidget()) {
            whenBoxShown(act);
            return;
        }
        act(box);
        if (box->isVisible()) {
            QTest::qFail("the box was left open", __FILE__, __LINE__);
            box->reject();
        }
    });
}

// The top-level windows in the order they were raised.
class RaiseLog : public QObject {
public:
    QList<QWidget *> raised;
    bool eventFilter(QObject *object, QEvent *event) override
    {
        if (event->type() == QEvent::ZOrderChange && object->isWidgetType()
            && static_cast<QWidget *>(object)->isWindow())
            raised << static_cast<QWidget *>(object);
        return false;
    }
};

} // namespace

class TestBringToFront : public QObject {
    Q_OBJECT

private slots:
    void init() { platform::testing::setEndHandler([] {}); }
    void cleanup() { platform::testing::setEndHandler({}); }

    void comeForward_data()
    {
        QTest::addColumn<bool>("minimised");
        QTest::addColumn<bool>("fullScreen");
        QTest::addColumn<bool>("behindAnother"); // another window is active
        QTest::addColumn<bool>("boxOpen");       // a message box, with no parent, as when none was active
        QTest::newRow("normal") << false << false << false << false;
        QTest::newRow("behind another window") << false << false << true << false;
        QTest::newRow("minimised") << true << false << false << false;
        QTest::newRow("minimised behind another window") << true << false << true << false;
        QTest::newRow("full screen, minimised") << true << true << false << false;
        QTest::newRow("full screen, behind another window") << false << true << true << false;
        QTest::newRow("message box open") << false << false << false << true;
        QTest::newRow("minimised, message box open") << true << false << false << true;
        QTest::newRow("full screen, minimised, message box open") << true << true << false << true;
    }
    void comeForward()
    {
        QFETCH(bool, minimised);
        QFETCH(bool, fullScreen);
        QFETCH(bool, behindAnother);
        QFETCH(bool, boxOpen);

        PlainWindow game;
        game.show();
        QWidget *window = game.window();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        if (fullScreen)
            window->setWindowState(Qt::WindowFullScreen);

        QWidget other;
        other.resize(200, 100);
        if (behindAnother) {
            other.show();
            QVERIFY(QTest::qWaitForWindowExposed(&other));
            other.raise();
            other.activateWindow();
            QTRY_COMPARE(QApplication::activeWindow(), &other);
        }

        QMessageBox box(QMessageBox::NoIcon, QStringLiteral("tanapiko"), QStringLiteral("読込エラーです。"),
                        QMessageBox::Ok);
        box.setWindowModality(Qt::ApplicationModal);
        if (boxOpen) {
            box.show();
            QVERIFY(QTest::qWaitForWindowExposed(&box));
            QCOMPARE(QApplication::activeModalWidget(), &box);
        }
        if (minimised) {
            window->setWindowState(window->windowState() | Qt::WindowMinimized);
            QTRY_VERIFY(window->windowState() & Qt::WindowMinimized);
        }

        RaiseLog log;
        qApp->installEventFilter(&log);
        platform::Forms::bringToFront("launcher-token");
        qApp->removeEventFilter(&log);

        QVERIFY(window->isVisible());
        QVERIFY(!(window->windowState() & Qt::WindowMinimized));
        QCOMPARE(bool(window->windowState() & Qt::WindowFullScreen), fullScreen);
        QWidget *expected = boxOpen ? static_cast<QWidget *>(&box) : window;
        QTRY_COMPARE(QApplication::activeWindow(), expected);
        QVERIFY(!log.raised.isEmpty());
        QCOMPARE(log.raised.last(), expected);
        QVERIFY(log.raised.contains(window));
        if (boxOpen) {
            // The window first, its box above it.
            QVERIFY(log.raised.lastIndexOf(window) < log.raised.lastIndexOf(&box));
            QVERIFY(box.isVisible());
            QCOMPARE(QApplication::activeModalWidget(), &box);
        }
        box.close();
    }

    // A second start while a window's start-up has a box open (the game's
    // "読込エラー"): the window still loading is not shown early; the
    // window on the screen comes forward and the box, a window of it, above
    // it, the one activated; it still closes with Return.
    void startUpBoxStaysOnTop()
    {
        PlainWindow splash;
        splash.show();
        QVERIFY(QTest::qWaitForWindowExposed(splash.window()));
        LoadingWindow game;
        bool shownEarly = true, boxRaisedLast = false, boxActive = false, boxBelongs = false, closed = false;
        game.duringLoad = [&] {
            whenBoxShown([&](QMessageBox *box) {
                RaiseLog log;
                qApp->installEventFilter(&log);
                platform::Forms::bringToFront("launcher-token");
                qApp->removeEventFilter(&log);
                shownEarly = game.window()->isVisible();
                boxRaisedLast = !log.raised.isEmpty() && log.raised.last() == box
                                && log.raised.lastIndexOf(splash.window()) < log.raised.lastIndexOf(box);
                boxActive = QTest::qWaitFor([box] { return QApplication::activeWindow() == box; }, 5000);
                boxBelongs = box->parentWidget() == splash.window();
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                closed = !box->isVisible();
            });
            platform::showMessage(QStringLiteral("読込エラーです。"));
        };
        game.show();
        QVERIFY(!shownEarly);
        QVERIFY(boxRaisedLast);
        QVERIFY(boxActive);
        QVERIFY(boxBelongs);
        QVERIFY(closed);
        QVERIFY(game.window()->isVisible());
    }

    // No window loaded (the program is ending): nothing to bring forward,
    // and nothing breaks.
    void noWindow()
    {
        QVERIFY(!platform::Forms::anyLoaded());
        platform::Forms::bringToFront("launcher-token");
        QCOMPARE(QApplication::activeWindow(), nullptr);
    }
};

QTEST_MAIN(TestBringToFront)
#include "tst_bring_to_front.moc"
