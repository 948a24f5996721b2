// What the game offers to choose: the seven up to the level, the family's
// own pictures after them by the ids the album keeps, on pages of
// thumbnails; and a picture that cannot be read, which is not played.
#include "ModelGame.h"

#include <QtTest>

using namespace platform;
using namespace modelgame;

Q_DECLARE_METATYPE(Mode)

namespace {
QStringList familyOf(int count)
{
    QStringList ids;
    for (int n = 1; n <= count; ++n)
        ids << QStringLiteral("%1-photo").arg(n, 4, 10, QLatin1Char('0'));
    return ids;
}

// What the page on show offers, slot by slot: "1" ... "7" for the seven,
// the family picture's id, or "-" for an empty slot.
QString pageShown(const Puzzle &p)
{
    QStringList shown;
    for (int slot = 1; slot <= rules::pictureCount; ++slot) {
        const PictureId offer = p.onThumbnail(slot);
        shown << (offer.isNone()     ? QStringLiteral("-")
                  : offer.isFamily() ? offer.family.left(4)
                                     : QString::number(offer.builtIn));
    }
    return shown.join(QLatin1Char(' '));
}
} // namespace

class TestOffer : public QObject {
    Q_OBJECT

private slots:
    // The pictures each mode offers by level and family: the adult mode
    // the cleared ones and the next, the child mode the cleared ones, both
    // every family picture; the child mode opens with a level or a family.
    void offered_data()
    {
        QTest::addColumn<Mode>("mode");
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("family");
        QTest::addColumn<bool>("opens");
        QTest::addColumn<QList<int>>("pictures"); // everything acceptsPicture takes, 1 ... 7, then 7 + the family's number
        QTest::newRow("adult, level 0") << Mode::Adult << 0 << 0 << true << QList<int>{1};
        QTest::newRow("adult, level 3") << Mode::Adult << 3 << 0 << true << QList<int>{1, 2, 3, 4};
        QTest::newRow("adult, level 7") << Mode::Adult << 7 << 0 << true << QList<int>{1, 2, 3, 4, 5, 6, 7};
        QTest::newRow("adult, level 0, family of 2") << Mode::Adult << 0 << 2 << true << QList<int>{1, 8, 9};
        QTest::newRow("child, level 0") << Mode::Child << 0 << 0 << false << QList<int>{};
        QTest::newRow("child, level 2") << Mode::Child << 2 << 0 << true << QList<int>{1, 2};
        QTest::newRow("child, level 7") << Mode::Child << 7 << 0 << true << QList<int>{1, 2, 3, 4, 5, 6, 7};
        QTest::newRow("child, level 0, family of 1") << Mode::Child << 0 << 1 << true << QList<int>{8};
        QTest::newRow("child, level 1, family of 3") << Mode::Child << 1 << 3 << true << QList<int>{1, 8, 9, 10};
    }
    void offered()
    {
        QFETCH(Mode, mode);
        QFETCH(int, level);
        QFETCH(int, family);
        QFETCH(bool, opens);
        QFETCH(QList<int>, pictures);
        Game game(holding(level));
        Puzzle &p = game.puzzle;
        p.setFamilyPictures(familyOf(family));
        QCOMPARE(p.canChooseMode(mode), opens);
        QCOMPARE(p.childModeOpen(), level != 0 || family > 0);
        const QStringList ids = familyOf(family) + QStringList{QStringLiteral("gone-photo"), QString()};
        for (int picture = 0; picture <= rules::pictureCount + 1; ++picture)
            QVERIFY(!p.acceptsPicture(picture)); // nothing before the mode
        for (const QString &id : ids)
            QVERIFY(!p.acceptsPicture(PictureId::ofFamily(id)));
        p.chooseMode(mode);
        QList<int> accepted;
        for (int picture = -1; picture <= rules::pictureCount + 2; ++picture)
            if (p.acceptsPicture(picture)) {
                accepted << picture;
                QVERIFY(p.thumbnailShown(picture));
            }
        for (const QString &id : ids)
            if (p.acceptsPicture(PictureId::ofFamily(id))) {
                accepted << rules::pictureCount + p.familyNumber(id);
                QVERIFY(p.thumbnailShown(PictureId::ofFamily(id)));
            }
        QCOMPARE(accepted, pictures);
        for (int k = 0; k < family; ++k)
            QCOMPARE(p.familyNumber(familyOf(family)[k]), k + 1);
        QCOMPARE(p.familyNumber(QStringLiteral("gone-photo")), 0);
    }

    // The pages: the seven first while the mode offers any of them, then
    // the family's seven to a page, round again; the thumbnails stand for
    // the picture and the id on the page shown.
    void pages_data()
    {
        QTest::addColumn<Mode>("mode");
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("family");
        QTest::addColumn<QStringList>("shown"); // the page after the mode choice, then after each turn
        QTest::newRow("adult, no family")
            << Mode::Adult << 2 << 0 << QStringList{"1 2 3 4 5 6 7", "1 2 3 4 5 6 7"};
        QTest::newRow("adult, family of 9")
            << Mode::Adult << 0 << 9
            << QStringList{"1 2 3 4 5 6 7", "0001 0002 0003 0004 0005 0006 0007", "0008 0009 - - - - -",
                           "1 2 3 4 5 6 7"};
        QTest::newRow("child at level 0, family of 8")
            << Mode::Child << 0 << 8
            << QStringList{"0001 0002 0003 0004 0005 0006 0007", "0008 - - - - - -",
                           "0001 0002 0003 0004 0005 0006 0007"};
    }
    void pages()
    {
        QFETCH(Mode, mode);
        QFETCH(int, level);
        QFETCH(int, family);
        QFETCH(QStringList, shown);
        Game game(holding(level));
        Puzzle &p = game.puzzle;
        p.setFamilyPictures(familyOf(family));
        p.chooseMode(mode);
        QCOMPARE(pageShown(p), shown[0]);
        for (int turn = 1; turn < shown.size(); ++turn) {
            p.turnPage();
            QCOMPARE(pageShown(p), shown[turn]);
        }
    }

    // A family picture taken away while its page is on show: the page
    // gives way to the last one left, and the ids follow the album.
    void familyShrinks()
    {
        Game game(holding(0));
        Puzzle &p = game.puzzle;
        p.setFamilyPictures(familyOf(8));
        p.chooseMode(Mode::Adult);
        p.turnPage();
        p.turnPage();
        QCOMPARE(p.page(), 2);
        QStringList fewer = familyOf(8);
        fewer.removeAt(0);
        fewer.removeLast();
        p.setFamilyPictures(fewer);
        QCOMPARE(p.page(), 1);
        QCOMPARE(p.onThumbnail(1), PictureId::ofFamily(fewer[0]));
        QCOMPARE(p.onThumbnail(6), PictureId::ofFamily(fewer[5]));
        QVERIFY(p.onThumbnail(7).isNone());
        QVERIFY(p.onThumbnail(0).isNone());
        QVERIFY(p.onThumbnail(8).isNone());
    }

    // A picture that cannot be read is told of and not played; the choice
    // stays open for another, and a good one is fetched and cut.
    void unreadablePicture()
    {
        Game game(holding(2));
        Puzzle &p = game.puzzle;
        game.shelf.unreadable = {2};
        p.chooseMode(Mode::Adult);
        p.choosePicture(2);
        QCOMPARE(p.phase(), Phase::ChoosingPicture);
        QCOMPARE(p.pieceCount(), 0);
        QVERIFY(p.thumbnailShown(2));
        QVERIFY(p.offersOtherThan(2));
        QCOMPARE(game.events.told.last(), QStringLiteral("picture unreadable 2"));
        p.choosePicture(1);
        QCOMPARE(p.phase(), Phase::LaidOut);
        QCOMPARE(game.shelf.fetched, (QList<PictureId>{2, 1}));
        QVERIFY(!p.thumbnailShown(1));
        QVERIFY(game.events.told.contains(QStringLiteral("cut 1")));
    }

    // With the only picture on offer unreadable, nothing else is offered.
    void nothingElseOffered()
    {
        Game game(holding(0));
        game.shelf.unreadable = {1};
        game.puzzle.chooseMode(Mode::Adult);
        game.puzzle.choosePicture(1);
        QVERIFY(!game.puzzle.offersOtherThan(1));
    }
};

QTEST_APPLESS_MAIN(TestOffer)
#include "tst_offer.moc"
