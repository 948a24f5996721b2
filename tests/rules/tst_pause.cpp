// The game waits while a grown-up's window or a message stands over it;
// what happens is told once each call has finished; and a number that is
// no piece of the board changes nothing.
#include "ModelGame.h"

#include <QtTest>

using namespace platform;
using namespace modelgame;

namespace {
// Everything the puzzle shows, to see that a call changed nothing.
QString stateOf(const Puzzle &p)
{
    QString text = QStringLiteral("%1 %2 %3 %4 %5 %6 %7")
                       .arg(int(p.phase()))
                       .arg(p.chosenPicture().isFamily() ? p.chosenPicture().family : QString::number(p.chosenPicture().builtIn))
                       .arg(p.pieceCount())
                       .arg(p.piecesHome())
                       .arg(p.carried())
                       .arg(p.clockDisplay().seconds)
                       .arg(p.nextClockValue());
    for (int i = 1; i <= p.pieceCount(); ++i)
        text += QStringLiteral(" %1,%2%3").arg(p.piece(i).left).arg(p.piece(i).top).arg(p.piece(i).fixed ? "f" : "");
    return text;
}
} // namespace

class TestPause : public QObject {
    Q_OBJECT

private slots:
    // In every phase, while paused, no call of the player's is taken and
    // the clock stands; the controls' offer stays as it was; once resumed
    // the same call is taken.
    void nothingTakenWhilePaused_data()
    {
        QTest::addColumn<int>("phase");
        QTest::addColumn<QString>("call");
        const struct {
            Phase phase;
            const char *call;
        } rows[] = {
            {Phase::ChoosingMode, "adult mode"}, {Phase::ChoosingPicture, "picture 1"},
            {Phase::LaidOut, "start"},           {Phase::Playing, "tick"},
            {Phase::Playing, "take up"},          {Phase::Playing, "carry"},
            {Phase::Playing, "drop home"},        {Phase::Playing, "take up over a cell"},
            {Phase::Ended, "restart"},
        };
        for (const auto &row : rows)
            QTest::addRow("%d, %s", int(row.phase), row.call) << int(row.phase) << QString::fromLatin1(row.call);
    }
    void nothingTakenWhilePaused()
    {
        QFETCH(int, phase);
        QFETCH(QString, call);
        Game game(holding(1));
        Puzzle &p = game.puzzle;
        if (phase >= int(Phase::ChoosingPicture))
            p.chooseMode(Mode::Adult);
        if (phase >= int(Phase::LaidOut))
            p.choosePicture(1);
        if (phase >= int(Phase::Playing)) {
            p.start(Seed);
            p.tick();
        }
        if (phase == int(Phase::Ended))
            game.finish();
        if (call == QLatin1String("carry"))
            p.takeUp(2, 0, 0);
        QCOMPARE(int(p.phase()), phase);

        const auto act = [&] {
            if (call == QLatin1String("adult mode"))
                p.chooseMode(Mode::Adult);
            else if (call == QLatin1String("picture 1"))
                p.choosePicture(1);
            else if (call == QLatin1String("start"))
                p.start(Seed);
            else if (call == QLatin1String("tick"))
                p.tick();
            else if (call == QLatin1String("take up"))
                p.takeUp(2, 0, 0);
            else if (call == QLatin1String("carry"))
                p.carry(2, 700, 700);
            else if (call == QLatin1String("drop home"))
                game.carryHome(2);
            else if (call == QLatin1String("take up over a cell"))
                p.takeUpOverCell(2);
            else if (call == QLatin1String("restart"))
                p.restart();
        };
        const bool offers[] = {p.canChooseMode(Mode::Adult), p.canStart(), p.canRestart()};
        const QString before = stateOf(p);
        const int told = game.events.told.size();
        p.pause();
        p.pause(); // a message over the corner
        act();
        p.resume();
        act();
        QCOMPARE(stateOf(p), before);
        QCOMPARE(game.events.told.size(), told);
        QCOMPARE(p.canChooseMode(Mode::Adult), offers[0]);
        QCOMPARE(p.canStart(), offers[1]);
        QCOMPARE(p.canRestart(), offers[2]);

        p.resume();
        QVERIFY(!p.paused());
        act();
        QVERIFY(stateOf(p) != before);
    }

    // The clock stands through a pause: the seconds shown after it follow
    // on from those before.
    void clockStands()
    {
        Game game(holding(0));
        Puzzle &p = game.puzzle;
        game.laidOut(Mode::Adult, 1);
        p.start(Seed);
        p.tick();
        p.tick();
        QCOMPARE(int(p.clockDisplay().seconds), 109);
        p.pause();
        for (int second = 0; second < 500; ++second)
            p.tick();
        p.resume();
        p.tick();
        QCOMPARE(int(p.clockDisplay().seconds), 108);
        QCOMPARE(p.phase(), Phase::Playing);
    }

    // What a call made happen is told after it has finished, in order: a
    // listener already finds the result, the level and the end in place
    // when it hears of the snap, and a failed save is told after the change.
    void toldOnceTheCallHasFinished()
    {
        Game game(holding(0));
        game.store.writable = false;
        Puzzle &p = game.puzzle;
        game.laidOut(Mode::Adult, 1);
        p.start(Seed);
        for (int i = 1; i < p.pieceCount(); ++i)
            game.carryHome(i);
        const int last = p.pieceCount();
        const Piece &piece = p.piece(last);
        p.takeUp(last, 0, 0);
        p.carry(last, Twips(piece.homeLeft) - piece.left, Twips(piece.homeTop) - piece.top);
        QStringList seen;
        game.events.onTold = [&](const QString &event) {
            seen << QStringLiteral("%1 / phase %2, home %3, level %4, result %5")
                        .arg(event)
                        .arg(int(p.phase()))
                        .arg(p.piecesHome())
                        .arg(int(p.level()))
                        .arg(int(p.result().kind));
        };
        p.drop(last);
        const QString after = QStringLiteral(" / phase 4, home 25, level 1, result 1");
        QCOMPARE(seen, (QStringList{"moved 25" + after, "snapped 25" + after, "not saved" + after,
                                    "phase 4" + after, "finished 1" + after}));
    }

    // A listener that calls the puzzle while it is told: what that call
    // makes happen is told after what was already to tell.
    void callFromAListener()
    {
        Game game(holding(1));
        Puzzle &p = game.puzzle;
        game.events.onTold = [&](const QString &event) {
            if (event == QLatin1String("cut 1"))
                p.start(Seed);
        };
        game.laidOut(Mode::Child, 1);
        QCOMPARE(p.phase(), Phase::Playing);
        const QStringList told = game.events.told;
        QCOMPARE(told.mid(0, 4), (QStringList{"phase 1", "cut 1", "phase 2", "moved 1"}));
        QCOMPARE(told.last(), QStringLiteral("phase 3"));
        QCOMPARE(told.size(), 4 + 8 + 1);
    }

    // Numbers that are no piece of the board, in every call that takes
    // one, change nothing and never fail.
    void noSuchPiece_data()
    {
        QTest::addColumn<int>("piece");
        for (const int piece : {0, -1, 10, 25, 26, 32767, -32768})
            QTest::addRow("%d", piece) << piece;
    }
    void noSuchPiece()
    {
        QFETCH(int, piece);
        Game game(holding(1));
        Puzzle &p = game.puzzle;
        game.laidOut(Mode::Child, 1);
        p.start(Seed);
        const QString before = stateOf(p);
        p.takeUp(piece, 0, 0);
        p.carry(piece, 100, 100);
        p.drop(piece);
        p.takeUpOverCell(piece);
        QVERIFY(!p.isLoose(piece));
        QCOMPARE(stateOf(p), before);
        // With a piece in hand too.
        p.takeUp(1, 0, 0);
        p.carry(piece, 100, 100);
        p.drop(piece);
        QCOMPARE(p.carried(), 1);
    }
};

QTEST_APPLESS_MAIN(TestPause)
#include "tst_pause.moc"
