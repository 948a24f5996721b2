// The way into the grown-ups' corner: a hold of two seconds on its button,
// timed by a clock the test drives, which a held key's repeats (marked as
// such or not, as the X server sends them) go on with and only a real
// release ends; then a product of two numbers from 6 to 9 typed on the
// pad. A grown-up answers it by digits, by Tab or the arrows and Space or
// Enter, or by mouse; a wrong answer, Escape or "とじる" closes it and
// nothing opens, and after a wrong answer the button refuses to be held,
// saying how long, for a wait that grows with each wrong answer in a row.
// A child's mash of keys, held and tapped, thousands of them, never opens
// the corner nor removes a photo.
#include "support/Harness.h"
#include "windows/GrownUpsGate.h"
#include "windows/GrownUpsWindow.h"
#include "program/Language.h"
#include "platform/Dialogs.h"
#include "platform/Fonts.h"
#include "platform/HoldButton.h"
#include "platform/SteadyClock.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QtTest>

#include <random>

namespace {

// The clock holds and waits are timed by, moved by the test alone.
qint64 clockNow = 0;
constexpr qint64 Minute = 60 * 1000;

QString textOf(int key)
{
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return QString(QChar(u'0' + (key - Qt::Key_0)));
    switch (key) {
    case Qt::Key_Space: return QStringLiteral(" ");
    case Qt::Key_Return:
    case Qt::Key_Enter: return QStringLiteral("\r");
    case Qt::Key_Escape: return QString(QChar(27));
    case Qt::Key_Tab: return QStringLiteral("\t");
    default: return {};
    }
}

// A key event as the window system delivers it, to the widget with the focus.
void sendKey(QWidget *to, QEvent::Type type, int key, bool repeat = false)
{
    QKeyEvent event(type, key, Qt::NoModifier, textOf(key), repeat);
    QApplication::sendEvent(to, &event);
}

// Where the keyboard's keys go: the question's focused key while it is
// asked, else the corner's button.
QWidget *keyTarget(GameWindow &game)
{
    GrownUpsGate *gate = game.grownUpsGate();
    if (gate && gate->isLoaded()) {
        QWidget *focus = gate->window()->focusWidget();
        return focus ? focus : gate->window();
    }
    QWidget *button = game.grownUpsButton.widget();
    if (!button->hasFocus())
        button->setFocus(Qt::TabFocusReason);
    return button;
}

bool asked(GameWindow &game)
{
    return game.grownUpsGate() && game.grownUpsGate()->isLoaded();
}

bool cornerOpen(GameWindow &game)
{
    return game.grownUpsCorner() && game.grownUpsCorner()->isLoaded();
}

// The photos kept in the family's album.
int keptPhotos(const Harness &harness)
{
    return int(album::FamilyAlbum(harness.files().familyPicturesFolder()).pictures().size());
}

void storePhotos(const Harness &harness, int count)
{
    QTemporaryDir photos;
    album::FamilyAlbum album(harness.files().familyPicturesFolder());
    for (int n = 0; n < count; ++n) {
        QImage image(640, 480, QImage::Format_RGB32);
        image.fill(QColor::fromHsv(n * 40, 200, 200));
        const QString path = photos.filePath(QStringLiteral("%1.jpg").arg(n));
        QVERIFY(image.save(path, "JPEG", 90));
        QCOMPARE(album.add(path).outcome, album::AddResult::Added);
    }
}

// The game opened, its button focused, the question drawn from `seed`.
GameWindow &openGame(Harness &harness, float seed)
{
    GameWindow &game = harness.openGame();
    game.seedForGrownUpQuestion = [seed] { return seed; };
    game.window()->activateWindow();
    QApplication::setActiveWindow(game.window());
    game.grownUpsButton.widget()->setFocus(Qt::TabFocusReason);
    return game;
}

// Space held on the corner's button for `milliseconds`, the X server's
// repeats every 40 ms, then let go.
void holdSpace(GameWindow &game, int milliseconds)
{
    QWidget *button = keyTarget(game);
    sendKey(button, QEvent::KeyPress, Qt::Key_Space);
    for (int held = 40; held <= milliseconds; held += 40) {
        clockNow += 40;
        sendKey(button, QEvent::KeyRelease, Qt::Key_Space, true);
        sendKey(button, QEvent::KeyPress, Qt::Key_Space, true);
        if (asked(game))
            return;
    }
    sendKey(button, QEvent::KeyRelease, Qt::Key_Space);
}

// The digits of `number` typed on the keyboard, each pressed and let go.
void typeNumber(GameWindow &game, int number)
{
    for (const QChar digit : QString::number(number)) {
        const int key = Qt::Key_0 + digit.digitValue();
        sendKey(keyTarget(game), QEvent::KeyPress, key);
        sendKey(keyTarget(game), QEvent::KeyRelease, key);
    }
}

// A number of two digits that is not the question's answer: no product
// of two numbers from 6 to 9 is 99.
int wrongAnswer(const GrownUpsGate &gate)
{
    return gate.question().answer() == 99 ? 98 : 99;
}

// The corner's button pressed by mouse and held for three seconds: what
// it shows meanwhile, and whether it asked.
QString pressAndHoldByMouse(GameWindow &game)
{
    QCoreApplication::processEvents(); // the focus back from a window closed just now
    QWidget *button = game.grownUpsButton.widget();
    QTest::mousePress(button, Qt::LeftButton);
    clockNow += 3000;
    QCoreApplication::processEvents();
    const QString shown = game.grownUpsButton.shownText();
    QTest::mouseRelease(button, Qt::LeftButton);
    return shown;
}

} // namespace

class TestGrownUpsGate : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        platform::testing::setSteadyClock([] { return clockNow; });
    }
    void init()
    {
        clockNow = 1000000;
        language::install({});
    }
    void cleanup()
    {
        platform::testing::setConfirmer({});
        language::install({});
    }

    // A held key's repeats go on with the hold, however they come: marked
    // presses alone, marked release-and-press pairs, or pairs the X server
    // left unmarked. It asks at two seconds, not before.
    void holdGoesOnThroughRepeats_data()
    {
        QTest::addColumn<bool>("releases");   // each repeat is a release and a press
        QTest::addColumn<bool>("marked");     // as repeats
        QTest::newRow("repeated presses") << false << true;
        QTest::newRow("marked pairs") << true << true;
        QTest::newRow("unmarked pairs") << true << false;
    }
    void holdGoesOnThroughRepeats()
    {
        QFETCH(bool, releases);
        QFETCH(bool, marked);
        Harness harness;
        GameWindow &game = openGame(harness, 1.0f);
        QWidget *button = keyTarget(game);
        sendKey(button, QEvent::KeyPress, Qt::Key_Space);
        for (int held = 40; held <= 1960; held += 40) {
            clockNow += 40;
            if (releases)
                sendKey(button, QEvent::KeyRelease, Qt::Key_Space, marked);
            sendKey(button, QEvent::KeyPress, Qt::Key_Space, marked);
            QVERIFY2(!asked(game), qPrintable(QString::number(held)));
        }
        QVERIFY(game.grownUpsButton.fill() > 0.97);
        clockNow += 40;
        sendKey(button, QEvent::KeyPress, Qt::Key_Space, marked);
        QVERIFY(asked(game));
        QVERIFY(!cornerOpen(game));
    }

    // Letting go ends the hold, and the next one starts from nought; a
    // release just before the two seconds does not ask either. By mouse
    // the same, the button filling on its own while held.
    void letGoEndsTheHold()
    {
        Harness harness;
        GameWindow &game = openGame(harness, 1.0f);
        holdSpace(game, 1500);
        clockNow += 1000;
        QTRY_COMPARE(game.grownUpsButton.fill(), 0.0);
        QVERIFY(!asked(game));
        holdSpace(game, 1960);
        clockNow += 1000;
        QTRY_COMPARE(game.grownUpsButton.fill(), 0.0);
        QVERIFY(!asked(game));

        QWidget *button = game.grownUpsButton.widget();
        QTest::mousePress(button, Qt::LeftButton);
        clockNow += 1900;
        QTRY_VERIFY(game.grownUpsButton.fill() > 0.9);
        QTest::mouseRelease(button, Qt::LeftButton);
        clockNow += 1000;
        QCOMPARE(game.grownUpsButton.fill(), 0.0);
        QVERIFY(!asked(game));
        QTest::mousePress(button, Qt::LeftButton);
        clockNow += 2000;
        QTRY_VERIFY(asked(game));
        QTest::mouseRelease(button, Qt::LeftButton);
    }

    // A grown-up's right answer opens the corner, by each way of pressing;
    // the sum shows what has been typed.
    void rightAnswerOpensTheCorner_data()
    {
        QTest::addColumn<QString>("way");
        for (const char *way : {"digits", "Tab and Space", "arrows and Enter", "mouse"})
            QTest::newRow(way) << QString::fromLatin1(way);
    }
    void rightAnswerOpensTheCorner()
    {
        QFETCH(QString, way);
        Harness harness;
        GameWindow &game = openGame(harness, 777.25f);
        holdSpace(game, 2100);
        QVERIFY(asked(game));
        GrownUpsGate &gate = *game.grownUpsGate();
        const GrownUpQuestion expected(777.25f);
        QCOMPARE(gate.question().first(), expected.first());
        QCOMPARE(gate.question().second(), expected.second());
        const QString sum = QStringLiteral("%1 × %2 = ").arg(expected.first()).arg(expected.second());
        QCOMPARE(gate.questionLabel.text(), sum + QLatin1Char('?'));
        QCOMPARE(gate.window()->focusWidget(), gate.pad[0]->widget());
        const QString answer = QString::number(expected.answer());
        for (const QChar c : answer) {
            const int digit = c.digitValue();
            QVERIFY(!cornerOpen(game));
            if (way == QLatin1String("digits")) {
                sendKey(keyTarget(game), QEvent::KeyPress, Qt::Key_0 + digit);
                sendKey(keyTarget(game), QEvent::KeyRelease, Qt::Key_0 + digit);
            } else if (way == QLatin1String("mouse")) {
                QTest::mouseClick(gate.padKey(digit).widget(), Qt::LeftButton);
            } else {
                const bool tab = way.startsWith(QLatin1String("Tab"));
                for (int steps = 0; keyTarget(game) != gate.padKey(digit).widget(); ++steps) {
                    QVERIFY(steps < 12);
                    sendKey(keyTarget(game), QEvent::KeyPress, tab ? Qt::Key_Tab : Qt::Key_Right);
                }
                const int press = tab ? Qt::Key_Space : Qt::Key_Return;
                QWidget *key = keyTarget(game);
                sendKey(key, QEvent::KeyPress, press);
                sendKey(key, QEvent::KeyRelease, press);
            }
            if (asked(game))
                QCOMPARE(gate.questionLabel.text(), sum + answer.left(1) + QLatin1Char('_'));
        }
        QVERIFY(!asked(game));
        QVERIFY(cornerOpen(game));
    }

    // Anything but the answer closes the question, and nothing opens; a
    // digit held down counts once. After a wrong answer the button refuses
    // to be held for a minute, saying so while it is pressed; after Escape
    // or "とじる" it asks again at once, a new question from nothing typed.
    void otherwiseNothingOpens_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("opens");
        QTest::addColumn<bool>("waits");
        QTest::newRow("a wrong answer") << "wrong" << false << true;
        QTest::newRow("the right first digit, a wrong second") << "wrong second" << false << true;
        QTest::newRow("the first digit twice") << "twice" << false << true;
        QTest::newRow("the digits the other way round") << "reversed" << false << true;
        QTest::newRow("Escape") << "escape" << false << false;
        QTest::newRow("close") << "close" << false << false;
        QTest::newRow("the first digit held, then the second") << "held" << true << false;
    }
    void otherwiseNothingOpens()
    {
        QFETCH(QString, how);
        QFETCH(bool, opens);
        QFETCH(bool, waits);
        Harness harness;
        // 7 x 8 or the like: its digits differ, so the other way round is wrong.
        float seed = 31.5f;
        while (GrownUpQuestion(seed).answer() % 11 == 0)
            seed += 1.0f;
        GameWindow &game = openGame(harness, seed);
        holdSpace(game, 2100);
        QVERIFY(asked(game));
        GrownUpsGate &gate = *game.grownUpsGate();
        const QString answer = QString::number(gate.question().answer());
        const auto digit = [&](QChar c, bool repeat = false) {
            sendKey(keyTarget(game), QEvent::KeyPress, Qt::Key_0 + c.digitValue(), repeat);
        };
        if (how == QLatin1String("wrong")) {
            typeNumber(game, wrongAnswer(gate));
        } else if (how == QLatin1String("wrong second")) {
            digit(answer[0]);
            QVERIFY(asked(game));
            digit(answer[0] == QLatin1Char('9') ? QLatin1Char('8') : QLatin1Char('9'));
        } else if (how == QLatin1String("twice")) {
            digit(answer[0]);
            digit(answer[0]);
        } else if (how == QLatin1String("reversed")) {
            digit(answer[1]);
            digit(answer[0]);
        } else if (how == QLatin1String("escape")) {
            digit(answer[0]);
            sendKey(keyTarget(game), QEvent::KeyPress, Qt::Key_Escape);
        } else if (how == QLatin1String("close")) {
            gate.closeButton.clickForTest();
        } else {
            digit(answer[0]);
            for (int i = 0; i < 20; ++i)
                digit(answer[0], true);
            QVERIFY(asked(game));
            digit(answer[1]);
        }
        QVERIFY(!asked(game));
        QCOMPARE(cornerOpen(game), opens);
        if (opens)
            return;
        game.grownUpsButton.widget()->setFocus(Qt::TabFocusReason);
        if (waits) {
            // Held by key and by mouse, well past the two seconds: refused.
            holdSpace(game, 3000);
            QVERIFY(!asked(game));
            QCOMPARE(pressAndHoldByMouse(game), GrownUpsGate::waitText(1));
            QVERIFY(!asked(game));
            QCOMPARE(game.grownUpsButton.fill(), 0.0);
            // Let go, it reads as before.
            QCOMPARE(game.grownUpsButton.shownText(), game.grownUpsButton.text());
            clockNow += Minute;
        }
        holdSpace(game, 2100);
        QVERIFY(asked(game));
        QCOMPARE(game.grownUpsGate()->question().typedDigits(), 0);
    }

    // Each wrong answer in a row waits longer: a minute, then two, then
    // four, the button telling the minutes left; the right answer opens
    // the corner and starts afresh. The wait is the run's: the next start
    // of the game asks at once.
    void waitGrowsUntilTheRightAnswer()
    {
        Harness harness;
        {
            GameWindow &game = openGame(harness, 4.0f);
            for (const int minutes : {1, 2, 4}) {
                game.grownUpsButton.widget()->setFocus(Qt::TabFocusReason);
                holdSpace(game, 2100);
                QVERIFY(asked(game));
                typeNumber(game, wrongAnswer(*game.grownUpsGate()));
                QVERIFY(!asked(game));
                const qint64 wrongAt = clockNow;
                QCOMPARE(pressAndHoldByMouse(game), GrownUpsGate::waitText(minutes));
                if (minutes > 1) {
                    clockNow = wrongAt + minutes * Minute - 90 * 1000;
                    QCOMPARE(pressAndHoldByMouse(game), GrownUpsGate::waitText(2));
                }
                clockNow = wrongAt + minutes * Minute - 1000;
                QCOMPARE(pressAndHoldByMouse(game), GrownUpsGate::waitText(1));
                QVERIFY(!asked(game));
                clockNow = wrongAt + minutes * Minute;
            }
            game.grownUpsButton.widget()->setFocus(Qt::TabFocusReason);
            holdSpace(game, 2100);
            QVERIFY(asked(game));
            typeNumber(game, game.grownUpsGate()->question().answer());
            QVERIFY(cornerOpen(game));
            game.grownUpsCorner()->closeButton.clickForTest();
            QTRY_VERIFY(!cornerOpen(game));

            game.grownUpsButton.widget()->setFocus(Qt::TabFocusReason);
            holdSpace(game, 2100);
            QVERIFY(asked(game));
            typeNumber(game, wrongAnswer(*game.grownUpsGate()));
            QCOMPARE(pressAndHoldByMouse(game), GrownUpsGate::waitText(1));
            // Asked directly, the gate keeps the wait too.
            game.askForGrownUp(9.0f);
            QVERIFY(!asked(game));
        }
        GameWindow &again = openGame(harness, 4.0f);
        holdSpace(again, 2100);
        QVERIFY(asked(again));
    }

    // The question in every language: what to do, the sum in the title a
    // screen reader reads, the pad's digits, and the wait's words.
    void questionInEveryLanguage_data()
    {
        QTest::addColumn<QString>("language");
        for (const QString &language : QStringList{QString(), "en", "de", "fr", "es", "zh_CN"})
            QTest::newRow(qPrintable(language.isEmpty() ? QStringLiteral("ja") : language)) << language;
    }
    void questionInEveryLanguage()
    {
        QFETCH(QString, language);
        QVERIFY(language::install(language));
        Harness harness;
        GameWindow &game = openGame(harness, 5.0f);
        game.askForGrownUp(5.0f);
        GrownUpsGate &gate = *game.grownUpsGate();
        const QString sum = QStringLiteral("%1 × %2").arg(gate.question().first()).arg(gate.question().second());
        QVERIFY2(gate.questionLabel.text().startsWith(sum), qPrintable(gate.questionLabel.text()));
        QVERIFY(!gate.askLabel.text().isEmpty());
        QVERIFY(gate.title().contains(gate.askLabel.text()));
        QVERIFY(gate.title().contains(sum));
        const QString wait = GrownUpsGate::waitText(16);
        QVERIFY2(wait.contains(QStringLiteral("16")), qPrintable(wait));
        // Every text inside its control, at the design's size or near it.
        for (QLabel *label : gate.window()->findChildren<QLabel *>()) {
            QVERIFY2(QFontMetrics(label->font()).horizontalAdvance(label->text()) <= label->contentsRect().width(),
                     qPrintable(label->text()));
            QVERIFY2(label->font().pixelSize() >= platform::legiblePixels, qPrintable(label->text()));
        }
        for (QPushButton *button : gate.window()->findChildren<QPushButton *>())
            QVERIFY2(button->font().pixelSize() >= 0.85 * platform::toQFont({{}, 14.25}, platform::Zoom()).pixelSize(),
                     qPrintable(button->text()));
        for (int digit = 1; digit <= 9; ++digit) {
            QCOMPARE(gate.padKey(digit).text(), QString::number(digit));
            QCOMPARE(gate.padKey(digit).accessibleName(), QString::number(digit));
        }
    }

    // A child's mash: thousands of keys, tapped and held with the X
    // server's repeats (marked or not), Space, Enter, digits, arrows, Tab
    // and Escape, with time passing. The question is asked now and then,
    // and the button refuses in between; the corner never opens and the
    // photos stay.
    void aChildsMashNeverGetsIn_data()
    {
        QTest::addColumn<int>("seed");
        for (const int seed : {1, 2, 3, 4, 5, 6})
            QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(seed))) << seed;
    }
    void aChildsMashNeverGetsIn()
    {
        QFETCH(int, seed);
        Harness harness;
        storePhotos(harness, 2);
        // Were the corner ever reached, a slip would remove a photo.
        platform::testing::setConfirmer([](const QString &) { return true; });
        std::mt19937 chance(std::uint32_t(seed) * 2654435761u);
        const auto below = [&chance](int count) { return int(chance() % std::uint32_t(count)); };
        GameWindow &game = openGame(harness, float(seed));
        game.seedForGrownUpQuestion = [&chance] { return float(chance() % 86400000u) / 1000.0f; };
        const QList<int> keys{Qt::Key_Space, Qt::Key_Space, Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter,
                              Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_4, Qt::Key_5, Qt::Key_6, Qt::Key_7,
                              Qt::Key_8, Qt::Key_9, Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down,
                              Qt::Key_Tab, Qt::Key_Escape};
        int events = 0;
        int askings = 0;
        int refusals = 0;
        bool wasAsked = false;
        bool wasRefused = false;
        const auto note = [&] {
            ++events;
            if (asked(game) && !wasAsked)
                ++askings;
            wasAsked = asked(game);
            const bool refused = game.grownUpsButton.shownText() != game.grownUpsButton.text();
            if (refused && !wasRefused)
                ++refusals;
            wasRefused = refused;
            QVERIFY(!cornerOpen(game));
        };
        while (events < 6000) {
            const int key = keys[below(keys.size())];
            QWidget *target = keyTarget(game);
            sendKey(target, QEvent::KeyPress, key);
            note();
            // Held for a while now and then, the way a child leans on a key.
            const int held = below(3) == 0 ? 200 + below(3500) : below(150);
            for (int time = 40; time <= held; time += 40) {
                clockNow += 40;
                if (time < 660)
                    continue; // the X server waits before it repeats
                const bool marked = below(4) != 0;
                if (below(2) == 0)
                    sendKey(keyTarget(game), QEvent::KeyRelease, key, marked);
                sendKey(keyTarget(game), QEvent::KeyPress, key, marked);
                note();
            }
            sendKey(keyTarget(game), QEvent::KeyRelease, key);
            clockNow += 20 + below(300);
            note();
            if (QTest::currentTestFailed())
                return;
        }
        QCoreApplication::processEvents();
        QVERIFY(!cornerOpen(game));
        QVERIFY(!game.grownUpsCorner());
        QCOMPARE(keptPhotos(harness), 2);
        // The mash reached the question, again and again: the gate, not the
        // hold alone, kept the child out. Its minutes hold a few questions
        // only, as each wrong answer waits longer (1 + 2 + 4 minutes), and
        // the button refused the mash in between.
        QVERIFY2(askings >= 3, qPrintable(QString::number(askings)));
        QVERIFY2(refusals >= 10, qPrintable(QString::number(refusals)));
        qInfo("%d events, the question asked %d times, the button refused %d times, %lld minutes",
              events, askings, refusals, (clockNow - 1000000) / Minute);
    }
};

QTEST_MAIN(TestGrownUpsGate)
#include "tst_grownupsgate.moc"
