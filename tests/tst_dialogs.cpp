// What a grown-up answers and waits for: the question of yes or no and the
// file dialog, each a message box to the game while it is open, answered
// by keys as by a test's hook; and slow work done aside while the windows
// paint, the game's events wait and what is pressed meanwhile is dropped.
#include "program/Language.h"
#include "platform/Dialogs.h"
#include "platform/Runtime.h"
#include "platform/SlowWork.h"

#include <QApplication>
#include <QFileDialog>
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
            openWhileAsked = messageBoxOpen();
            return text == QLatin1String("yes?");
        });
        QVERIFY(confirm(QStringLiteral("yes?")));
        QVERIFY(!confirm(QStringLiteral("no?")));
        QCOMPARE(asked, (QStringList{"yes?", "no?"}));
        QVERIFY(openWhileAsked);
        QVERIFY(!messageBoxOpen());

        testing::setFileChooser([&](const QString &title, const QString &filter) {
            openWhileAsked = messageBoxOpen();
            return QStringList{title, filter};
        });
        openWhileAsked = false;
        QCOMPARE(chooseFiles(QStringLiteral("pick"), QStringLiteral("Photos (*.jpg)")),
                 (QStringList{"pick", "Photos (*.jpg)"}));
        QVERIFY(openWhileAsked);
        QVERIFY(!messageBoxOpen());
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
            open = messageBoxOpen();
            for (const int key : keys)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        });
        QCOMPARE(confirm(QStringLiteral("Remove it?")), yes);
        QCOMPARE(title, QStringLiteral("tanapiko"));
        QCOMPARE(text, QStringLiteral("Remove it?"));
        answers.sort();
        QCOMPARE(answers, (QStringList{"いいえ", "はい"}));
        QVERIFY(open);
        QVERIFY(!messageBoxOpen());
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
                open = messageBoxOpen();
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
            QVERIFY(!messageBoxOpen());
            if (cancel)
                QCOMPARE(chosen, QStringList());
            else
                QCOMPARE(QSet<QString>(chosen.begin(), chosen.end()),
                         (QSet<QString>{folder.filePath("a.jpg"), folder.filePath("b.png")}));
        }
    }

    // Slow work runs on a thread of its own; meanwhile timers run (the
    // windows paint), the game's events wait as under a message box, the
    // wait cursor shows, and a key pressed is dropped, not kept for later.
    // What the work throws comes out of it.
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
            openMeanwhile = messageBoxOpen();
            waitCursor = QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::WaitCursor;
            button.setFocus();
            QTest::keyClick(&button, Qt::Key_Space);
            QTest::mouseClick(&button, Qt::LeftButton);
            release = true; // only a running event loop gets here
        });
        const QThread *mainThread = QThread::currentThread();
        const QThread *workThread = nullptr;
        doSlowWork([&] {
            workThread = QThread::currentThread();
            QDeadlineTimer deadline(30000);
            while (!release && !deadline.hasExpired())
                QThread::msleep(1);
        });
        QVERIFY(release);
        QVERIFY(workThread && workThread != mainThread);
        QVERIFY(openMeanwhile);
        QVERIFY(waitCursor);
        QCoreApplication::processEvents();
        QCOMPARE(clicks, 0);
        QVERIFY(!messageBoxOpen());
        QCOMPARE(QApplication::overrideCursor(), nullptr);

        // The same button works again afterwards.
        QTest::keyClick(&button, Qt::Key_Space);
        QCOMPARE(clicks, 1);

        QVERIFY_THROWS_EXCEPTION(std::runtime_error, doSlowWork([] { throw std::runtime_error("disk gone"); }));
        QVERIFY(!messageBoxOpen());
        QCOMPARE(QApplication::overrideCursor(), nullptr);
    }
};

QTEST_MAIN(TestDialogs)
#include "tst_dialogs.moc"
