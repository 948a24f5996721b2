// What a grown-up answers and waits for: the question of yes or no and the
// file dialog, each a message box to the game while it is open, answered
// by keys as by a test's hook; and slow work done aside while the windows
// paint, the game's events wait and what is pressed meanwhile is dropped.
#include "program/Language.h"
#include "platform/Dialogs.h"
#include "platform/Fonts.h"
#include "platform/Form.h"
#include "platform/Runtime.h"
#include "platform/InputGate.h"
#include "platform/SlowWork.h"

#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QtTest>

#include <atomic>
#include <functional>
#include <stdexcept>

using namespace platform;

namespace {

// Once a modal dialog of type T is up and has the focus, `act` on it. One
// that `act` leaves open is cancelled, so that a failure cannot hang the test.
template <class T>
void whenShown(const std::function<void(T *)> &act)
{
    QTimer::singleShot(10, [act] {
        auto *dialog = qobject_cast<T *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible() || !QApplication::focusWidget()) {
            whenShown<T>(act);
            return;
        }
        act(dialog);
        if (dialog->isVisible()) {
            QTest::qFail("the dialog was left open", __FILE__, __LINE__);
            dialog->reject();
        }
    });
}

QPushButton *buttonSaying(QMessageBox *box, const QString &text)
{
    for (QAbstractButton *button : box->buttons())
        if (button->text() == text)
            return qobject_cast<QPushButton *>(button);
    return nullptr;
}

} // namespace

class TestDialogs : public QObject {
    Q_OBJECT

private slots:
    void cleanup()
    {
        testing::setConfirmer({});
        testing::setFileChooser({});
        language::install({});
    }

    // The hooks answer instead of a person, with what they were asked;
    // while they answer, a message box is open to the game.
    void hooksAnswer()
    {
        QStringList asked;
        bool openWhileAsked = false;
        testing::setConfirmer([&](const QString &text) {
            asked << text;
            openWhileAsked = inputGate().isClosed();
            return text == QLatin1String("yes?");
        });
        QVERIFY(confirm(QStringLiteral("yes?")));
        QVERIFY(!confirm(QStringLiteral("no?")));
        QCOMPARE(asked, (QStringList{"yes?", "no?"}));
        QVERIFY(openWhileAsked);
        QVERIFY(!inputGate().isClosed());

        testing::setFileChooser([&](const QString &title, const QString &filter) {
            openWhileAsked = inputGate().isClosed();
            return QStringList{title, filter};
        });
        openWhileAsked = false;
        QCOMPARE(chooseFiles(QStringLiteral("pick"), QStringLiteral("Photos (*.jpg)")),
                 (QStringList{"pick", "Photos (*.jpg)"}));
        QVERIFY(openWhileAsked);
        QVERIFY(!inputGate().isClosed());
    }

    // The real question: titled "tanapiko", two answers in the game's
    // words, no unless yes is chosen, by keys alone.
    void questionByKeys_data()
    {
        QTest::addColumn<QList<int>>("keys"); // pressed where the focus is, once the box is up
        QTest::addColumn<bool>("yes");
        QTest::newRow("Enter: no, the default") << QList<int>{Qt::Key_Return} << false;
        QTest::newRow("Space: no, which has the focus") << QList<int>{Qt::Key_Space} << false;
        QTest::newRow("Escape: no") << QList<int>{Qt::Key_Escape} << false;
        QTest::newRow("Tab to yes, Space") << QList<int>{Qt::Key_Tab, Qt::Key_Space} << true;
        QTest::newRow("Tab to yes, Enter") << QList<int>{Qt::Key_Tab, Qt::Key_Return} << true;
        QTest::newRow("Tab round to no, Enter") << QList<int>{Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Return} << false;
    }
    void questionByKeys()
    {
        QFETCH(QList<int>, keys);
        QFETCH(bool, yes);
        QString title, text;
        QStringList answers;
        bool open = false;
        whenShown<QMessageBox>([&](QMessageBox *box) {
            title = box->windowTitle();
            text = box->text();
            for (QAbstractButton *button : box->buttons())
                answers << button->text();
            open = inputGate().isClosed();
            for (const int key : keys)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        });
        QCOMPARE(confirm(QStringLiteral("Remove it?")), yes);
        QCOMPARE(title, QStringLiteral("tanapiko"));
        QCOMPARE(text, QStringLiteral("Remove it?"));
        answers.sort();
        QCOMPARE(answers, (QStringList{"いいえ", "はい"}));
        QVERIFY(open);
        QVERIFY(!inputGate().isClosed());
    }

    // In another language the answers are that language's.
    void questionInTheGamesLanguage()
    {
        QVERIFY(language::install(QStringLiteral("de")));
        const QString yesWord = QCoreApplication::translate("Dialogs", "はい");
        QVERIFY(yesWord != QStringLiteral("はい"));
        bool found = false;
        whenShown<QMessageBox>([&](QMessageBox *box) {
            QPushButton *yes = buttonSaying(box, yesWord);
            found = yes && buttonSaying(box, QCoreApplication::translate("Dialogs", "いいえ"));
            if (yes)
                yes->click();
            else
                box->reject();
        });
        QVERIFY(confirm(QStringLiteral("Löschen?")));
        QVERIFY(found);
    }

    // Qt's own file dialog: several files at once, of the types asked for,
    // read only; what was picked comes back whole, a cancel gives nothing.
    void fileDialogPicksSeveral()
    {
        QTemporaryDir folder;
        for (const char *name : {"a.jpg", "b.png", "c.txt"}) {
            QFile file(folder.filePath(QLatin1String(name)));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        const QString filter = QStringLiteral("Photos (*.jpg *.png)");
        for (const bool cancel : {false, true}) {
            QString title;
            QStringList filters;
            bool several = false, readOnly = false, open = false;
            whenShown<QFileDialog>([&](QFileDialog *dialog) {
                title = dialog->windowTitle();
                filters = dialog->nameFilters();
                several = dialog->fileMode() == QFileDialog::ExistingFiles;
                readOnly = dialog->testOption(QFileDialog::ReadOnly);
                open = inputGate().isClosed();
                if (cancel) {
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
                    return;
                }
                // Typed as a person picks several: each name in quotes.
                dialog->setDirectory(folder.path());
                QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("\"a.jpg\" \"b.png\""));
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            });
            const QStringList chosen = chooseFiles(QStringLiteral("Add photos"), filter);
            QCOMPARE(title, QStringLiteral("Add photos"));
            QCOMPARE(filters, QStringList{filter});
            QVERIFY(several);
            QVERIFY(readOnly);
            QVERIFY(open);
            QVERIFY(!inputGate().isClosed());
            if (cancel)
                QCOMPARE(chosen, QStringList());
            else
                QCOMPARE(QSet<QString>(chosen.begin(), chosen.end()),
                         (QSet<QString>{folder.filePath("a.jpg"), folder.filePath("b.png")}));
        }
    }

    // Slow work runs on a thread of its own and start returns at once;
    // meanwhile timers run (the windows paint), the game's events wait as
    // under a message box, the wait cursor shows, and a key pressed is
    // dropped, not kept for later. Its end is told from the event loop,
    // with what the work threw.
    void slowWorkRunsAside()
    {
        QPushButton button(QStringLiteral("add"));
        button.show();
        QVERIFY(QTest::qWaitForWindowExposed(&button));
        int clicks = 0;
        connect(&button, &QPushButton::clicked, [&] { ++clicks; });

        std::atomic<bool> release{false};
        bool openMeanwhile = false;
        bool waitCursor = false;
        QTimer::singleShot(0, [&] {
            openMeanwhile = inputGate().isClosed();
            waitCursor = QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::WaitCursor;
            button.setFocus();
            QTest::keyClick(&button, Qt::Key_Space);
            QTest::mouseClick(&button, Qt::LeftButton);
            release = true; // only a running event loop gets here
        });
        const QThread *mainThread = QThread::currentThread();
        const QThread *workThread = nullptr;
        const QThread *doneThread = nullptr;
        bool done = false;
        std::exception_ptr failure = std::make_exception_ptr(0);
        SlowWork work;
        QVERIFY(work.start(
            [&] {
                workThread = QThread::currentThread();
                QDeadlineTimer deadline(30000);
                while (!release && !deadline.hasExpired())
                    QThread::msleep(1);
            },
            [&](std::exception_ptr thrown) {
                done = true;
                doneThread = QThread::currentThread();
                failure = thrown;
            }));
        QVERIFY(!done);
        QVERIFY(work.isRunning());
        QVERIFY(!work.start([] {}, [](std::exception_ptr) {})); // one at a time
        QTRY_VERIFY_WITH_TIMEOUT(done, 30000);
        QVERIFY(release);
        QVERIFY(workThread && workThread != mainThread);
        QCOMPARE(doneThread, mainThread);
        QVERIFY(!failure);
        QVERIFY(openMeanwhile);
        QVERIFY(waitCursor);
        QCoreApplication::processEvents();
        QCOMPARE(clicks, 0);
        QVERIFY(!inputGate().isClosed());
        QVERIFY(!work.isRunning());
        QCOMPARE(QApplication::overrideCursor(), nullptr);

        // The same button works again afterwards.
        QTest::keyClick(&button, Qt::Key_Space);
        QCOMPARE(clicks, 1);

        done = false;
        QVERIFY(work.start([] { throw std::runtime_error("disk gone"); }, [&](std::exception_ptr thrown) {
            done = true;
            failure = thrown;
        }));
        QTRY_VERIFY_WITH_TIMEOUT(done, 30000);
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, std::rethrow_exception(failure));
        QVERIFY(!inputGate().isClosed());
        QCOMPARE(QApplication::overrideCursor(), nullptr);
    }

    // A message box that opens while slow work runs takes its own keys at
    // once, and closes with Return; once it is gone the wait drops keys
    // again, and once the work is done the gate opens and tells so.
    void boxDuringSlowWorkTakesItsKeys()
    {
        QPushButton button(QStringLiteral("add"));
        button.show();
        QVERIFY(QTest::qWaitForWindowExposed(&button));
        int clicks = 0;
        connect(&button, &QPushButton::clicked, [&] { ++clicks; });
        int openings = 0;
        const InputGate::Listening listening = inputGate().whenOpened([&] { ++openings; });

        std::atomic<bool> release{false};
        bool done = false;
        SlowWork work;
        QVERIFY(work.start(
            [&] {
                QDeadlineTimer deadline(30000);
                while (!release && !deadline.hasExpired())
                    QThread::msleep(1);
            },
            [&](std::exception_ptr) { done = true; }));
        bool closedByReturn = false;
        QTimer::singleShot(0, [&] {
            whenShown<QMessageBox>([&](QMessageBox *box) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                closedByReturn = !box->isVisible();
            });
            showMessage(QStringLiteral("during the wait"));
            // Back to the wait: the button hears nothing.
            QTest::keyClick(&button, Qt::Key_Space);
            release = true;
        });
        QTRY_VERIFY_WITH_TIMEOUT(done, 30000);
        QVERIFY(closedByReturn);
        QCOMPARE(clicks, 0);
        QTRY_COMPARE(openings, 1);
        QTest::keyClick(&button, Qt::Key_Space);
        QCOMPARE(clicks, 1);
    }

    // A box speaks in the game's type, at the zoom of the window it stands
    // over, in every language: the message and its answers alike, a
    // message of OK as a question of yes or no.
    void boxInTheGamesType_data()
    {
        QTest::addColumn<QString>("language"); // empty: the game's own Japanese
        QTest::addColumn<double>("zoom");
        for (const QString &language : QStringList{QString(), "en", "de", "fr", "es", "zh_CN"})
            for (const double zoom : {1.0, 1.8})
                QTest::newRow(qPrintable((language.isEmpty() ? QStringLiteral("ja") : language) + " at "
                                         + QString::number(zoom)))
                    << language << zoom;
    }
    void boxInTheGamesType()
    {
        QFETCH(QString, language);
        QFETCH(double, zoom);
        QVERIFY(language::install(language));
        Form window{Zoom(zoom)};
        window.show();
        const QFont game = toQFont({QStringLiteral("ＭＳ Ｐゴシック"), 12}, Zoom(zoom));
        const QString gameFamily = QFontInfo(game).family();
        QStringList wrong;
        const auto look = [&](QMessageBox *box) {
            const auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
            QList<const QWidget *> parts{label};
            for (const QAbstractButton *button : box->buttons())
                parts << button;
            for (const QWidget *part : parts) {
                if (!part) {
                    wrong << QStringLiteral("no label");
                    continue;
                }
                const QFontInfo shown(part->font());
                if (shown.family() != gameFamily || shown.pixelSize() != game.pixelSize())
                    wrong << QStringLiteral("%1: %2 at %3 px, not %4 at %5 px")
                                 .arg(QLatin1String(part->metaObject()->className()), shown.family())
                                 .arg(shown.pixelSize())
                                 .arg(gameFamily)
                                 .arg(game.pixelSize());
            }
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            if (box->isVisible())
                box->buttons().constFirst()->click();
        };
        whenShown<QMessageBox>(look);
        showMessage(QCoreApplication::translate("GameWindow", "読込エラーです。"));
        whenShown<QMessageBox>(look);
        QVERIFY(!confirm(QCoreApplication::translate("GrownUpsWindow", "この しゃしんを けしますか？")));
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
    }

    // However long the message, the box fits the small screen it is on,
    // its OK button in sight, and the start of what it says is shown.
    void messageFitsASmallScreen_data()
    {
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("lineLength");
        QTest::addColumn<QSize>("screen");
        QTest::newRow("80 refused files, 1024 x 600") << 80 << 40 << QSize(1024, 600);
        QTest::newRow("3000 paths, 1024 x 768") << 3000 << 60 << QSize(1024, 768);
        QTest::newRow("a path of 4000 letters, 640 x 480") << 2 << 4000 << QSize(640, 480);
    }
    void messageFitsASmallScreen()
    {
        QFETCH(int, lines);
        QFETCH(int, lineLength);
        QFETCH(QSize, screen);
        testing::setScreenPixels(screen.width(), screen.height());
        auto back = qScopeGuard([] { testing::setScreenPixels(0, 0); });
        QStringList text{QStringLiteral("くわえた しゃしん: 0 まい")};
        for (int i = 1; i < lines; ++i)
            text << QStringLiteral("/home/family/photos/%1").arg(i).leftJustified(lineLength, QLatin1Char('x'));
        QRect box, ok;
        QString shown;
        whenShown<QMessageBox>([&](QMessageBox *shownBox) {
            box = shownBox->frameGeometry();
            QAbstractButton *button = shownBox->button(QMessageBox::Ok);
            ok = QRect(button->mapTo(shownBox, QPoint(0, 0)), button->size());
            shown = shownBox->text();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        });
        showMessage(text.join(QLatin1Char('\n')));
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        const QRect usable(area.topLeft(), area.size().boundedTo(screen));
        QVERIFY2(usable.contains(box), qPrintable(QStringLiteral("%1 x %2 at %3, %4").arg(box.width()).arg(box.height()).arg(box.x()).arg(box.y())));
        QVERIFY(QRect(QPoint(0, 0), box.size()).contains(ok));
        QVERIFY2(shown.startsWith(text[0]), qPrintable(shown.left(200)));
    }
};

QTEST_MAIN(TestDialogs)
#include "tst_dialogs.moc"
