// The way into the grown-ups' corner: a hold of two seconds on its button,
// timed by a clock the test drives, which a held key's repeats (marked as
// such or not, as the X server sends them) go on with and only a real
// release ends; then a question of three numbers in words pressed in order
// on a shuffled pad. A grown-up answers it by digits, by Tab or the arrows
// and Space or Enter, or by mouse; a wrong number, Escape or "とじる"
// closes it and nothing opens. A child's mash of keys, held and tapped,
// thousands of them, never opens the corner nor removes a photo.
#include "support/Harness.h"
#include "windows/GrownUpsGate.h"
#include "windows/GrownUpsWindow.h"
#include "program/Language.h"
#include "platform/Dialogs.h"
#include "platform/Fonts.h"
#include "platform/HoldButton.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QtTest>

#include <random>

namespace {

// The hold's clock, moved by the test alone.
qint64 clockNow = 0;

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

} // namespace

class TestGrownUpsGate : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        platform::testing::setHoldClock([] { return clockNow; });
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

    // The numbers are three different ones from 1 to 9, the pad holds each
    // of the nine once; the same seed asks the same, others ask otherwise.
    void questionFromTheSeed()
    {
        QSet<QString> answers, pads;
        for (int i = 0; i < 200; ++i) {
            const float seed = float(i) * 431.7f;
            const GrownUpQuestion question(seed);
            const auto &answer = question.answer();
            QCOMPARE(int(QSet<int>(answer.begin(), answer.end()).size()), rules::grownUpAnswerLength);
            for (const int number : answer)
                QVERIFY(number >= 1 && number <= 9);
            QList<int> pad(question.pad().begin(), question.pad().end());
            std::sort(pad.begin(), pad.end());
            QCOMPARE(pad, (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
            const GrownUpQuestion again(seed);
            QCOMPARE(again.answer(), answer);
            QCOMPARE(again.pad(), question.pad());
            QString said, laid;
            for (const int number : answer)
                said += QString::number(number);
            for (const int number : question.pad())
                laid += QString::number(number);
            answers << said;
            pads << laid;
        }
        // Far from always the same: a child cannot learn one answer.
        QVERIFY2(answers.size() > 150, qPrintable(QString::number(answers.size())));
        QVERIFY2(pads.size() > 150, qPrintable(QString::number(pads.size())));
    }

    // Only the numbers in their order answer; the first wrong one ends the
    // question for good.
    void answersInOrderOnly_data()
    {
        QTest::addColumn<QList<int>>("presses"); // indices into the answer, or -1 for a number not in it
        QTest::addColumn<int>("state");
        QTest::newRow("in order") << QList<int>{0, 1, 2} << int(GrownUpQuestion::State::Answered);
        QTest::newRow("two of three") << QList<int>{0, 1} << int(GrownUpQuestion::State::Asking);
        QTest::newRow("out of order") << QList<int>{1, 0, 2} << int(GrownUpQuestion::State::Failed);
        QTest::newRow("first twice") << QList<int>{0, 0, 1, 2} << int(GrownUpQuestion::State::Failed);
        QTest::newRow("another number, then the answer") << QList<int>{-1, 0, 1, 2} << int(GrownUpQuestion::State::Failed);
        QTest::newRow("the answer, then more") << QList<int>{0, 1, 2, -1} << int(GrownUpQuestion::State::Answered);
    }
    void answersInOrderOnly()
    {
        QFETCH(QList<int>, presses);
        QFETCH(int, state);
        GrownUpQuestion question(12345.678f);
        int other = 1;
        while (std::find(question.answer().begin(), question.answer().end(), other) != question.answer().end())
            ++other;
        for (const int press : presses)
            question.press(press < 0 ? other : question.answer()[std::size_t(press)]);
        QCOMPARE(int(question.state()), state);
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

    // A grown-up's right answer opens the corner, by each way of pressing.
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
        QCOMPARE(gate.question().answer(), GrownUpQuestion(777.25f).answer());
        QCOMPARE(gate.window()->focusWidget(), gate.pad[0]->widget());
        for (const int number : gate.question().answer()) {
            QVERIFY(!cornerOpen(game));
            if (way == QLatin1String("digits")) {
                sendKey(keyTarget(game), QEvent::KeyPress, Qt::Key_0 + number);
                sendKey(keyTarget(game), QEvent::KeyRelease, Qt::Key_0 + number);
            } else if (way == QLatin1String("mouse")) {
                QTest::mouseClick(gate.padKey(number).widget(), Qt::LeftButton);
            } else {
                const bool tab = way.startsWith(QLatin1String("Tab"));
                for (int steps = 0; keyTarget(game) != gate.padKey(number).widget(); ++steps) {
                    QVERIFY(steps < 12);
                    sendKey(keyTarget(game), QEvent::KeyPress, tab ? Qt::Key_Tab : Qt::Key_Right);
                }
                const int press = tab ? Qt::Key_Space : Qt::Key_Return;
                QWidget *key = keyTarget(game);
                sendKey(key, QEvent::KeyPress, press);
                sendKey(key, QEvent::KeyRelease, press);
            }
        }
        QVERIFY(!asked(game));
        QVERIFY(cornerOpen(game));
    }

    // Anything but the answer closes the question, and nothing opens; a
    // digit held down counts once.
    void otherwiseNothingOpens_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("opens");
        QTest::newRow("a wrong first number") << "wrong first" << false;
        QTest::newRow("a wrong last number") << "wrong last" << false;
        QTest::newRow("the first number twice") << "twice" << false;
        QTest::newRow("Escape") << "escape" << false;
        QTest::newRow("close") << "close" << false;
        QTest::newRow("the first number held, then the rest") << "held" << true;
    }
    void otherwiseNothingOpens()
    {
        QFETCH(QString, how);
        QFETCH(bool, opens);
        Harness harness;
        GameWindow &game = openGame(harness, 31.5f);
        holdSpace(game, 2100);
        QVERIFY(asked(game));
        GrownUpsGate &gate = *game.grownUpsGate();
        const auto answer = gate.question().answer();
        int wrong = 1;
        while (std::find(answer.begin(), answer.end(), wrong) != answer.end())
            ++wrong;
        const auto digit = [&](int number, bool repeat = false) {
            sendKey(keyTarget(game), QEvent::KeyPress, Qt::Key_0 + number, repeat);
        };
        if (how == QLatin1String("wrong first")) {
            digit(wrong);
        } else if (how == QLatin1String("wrong last")) {
            digit(answer[0]);
            digit(answer[1]);
            QVERIFY(asked(game));
            digit(wrong);
        } else if (how == QLatin1String("twice")) {
            digit(answer[0]);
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
            digit(answer[1]);
            digit(answer[2]);
        }
        QVERIFY(!asked(game));
        QCOMPARE(cornerOpen(game), opens);
        // Asked again after another hold, the question starts afresh.
        if (!opens) {
            game.grownUpsButton.widget()->setFocus(Qt::TabFocusReason);
            holdSpace(game, 2100);
            QVERIFY(asked(game));
            QCOMPARE(game.grownUpsGate()->question().pressedRight(), 0);
        }
    }

    // The question in every language: its words, the nine numbers' names
    // told apart, the pad's digits.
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
        QSet<QString> names;
        for (int number = 1; number <= 9; ++number) {
            const QString name = GrownUpsGate::numberWord(number);
            QVERIFY(!name.isEmpty());
            QVERIFY2(name != QString::number(number), qPrintable(name));
            names << name;
        }
        QCOMPARE(names.size(), 9);
        Harness harness;
        GameWindow &game = openGame(harness, 5.0f);
        game.askForGrownUp(5.0f);
        GrownUpsGate &gate = *game.grownUpsGate();
        QStringList words;
        for (const int number : gate.question().answer())
            words << GrownUpsGate::numberWord(number);
        for (const QString &word : words)
            QVERIFY2(gate.wordsLabel.text().contains(word), qPrintable(gate.wordsLabel.text()));
        QVERIFY(!gate.askLabel.text().isEmpty());
        QVERIFY(gate.title().contains(gate.wordsLabel.text()));
        // Every text inside its control, at the design's size or near it.
        for (QLabel *label : gate.window()->findChildren<QLabel *>()) {
            QVERIFY2(QFontMetrics(label->font()).horizontalAdvance(label->text()) <= label->contentsRect().width(),
                     qPrintable(label->text()));
            QVERIFY2(label->font().pixelSize() >= platform::legiblePixels, qPrintable(label->text()));
        }
        for (QPushButton *button : gate.window()->findChildren<QPushButton *>())
            QVERIFY2(button->font().pixelSize() >= 0.85 * platform::toQFont({{}, 14.25}, platform::Zoom()).pixelSize(),
                     qPrintable(button->text()));
        for (int number = 1; number <= 9; ++number) {
            QCOMPARE(gate.padKey(number).text(), QString::number(number));
            QCOMPARE(gate.padKey(number).accessibleName(), QString::number(number));
        }
    }

    // A child's mash: thousands of keys, tapped and held with the X
    // server's repeats (marked or not), Space, Enter, digits, arrows, Tab
    // and Escape, with time passing. The question is asked now and then;
    // the corner never opens and the photos stay.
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
        bool wasAsked = false;
        const auto note = [&] {
            ++events;
            if (asked(game) && !wasAsked)
                ++askings;
            wasAsked = asked(game);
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
        // hold alone, kept the child out.
        QVERIFY2(askings >= 5, qPrintable(QString::number(askings)));
        qInfo("%d events, the question asked %d times", events, askings);
    }
};

QTEST_MAIN(TestGrownUpsGate)
#include "tst_grownupsgate.moc"
