// Choosing a picture: the pieces, their home cells, the grid, and what a
// picture that cannot be read does.
#include "support/Harness.h"
#include "support/LoadedPieces.h"
#include "support/Pieces.h"
#include "platform/Color.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QtTest>

using namespace platform;

namespace {
// Sums each channel over every pixel of the inclusive rectangle (left to right, top to bottom,
// both ends counted) and divides by the pixel count, so the area must hold at least one pixel;
// int() then drops the fraction of each mean.
QColor meanColour(const QImage &image, const QRect &area)
{
    double r = 0, g = 0, b = 0;
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            r += c.red();
            g += c.green();
            b += c.blue();
            ++count;
        }
    return QColor(int(r / count), int(g / count), int(b / count));
}

// Straight-line distance between two colours in RGB space, using the three-argument std::hypot;
// for example black against (3, 4, 0) gives 5.
double distance(const QColor &a, const QColor &b)
{
    return std::hypot(a.red() - b.red(), a.green() - b.green(), a.blue() - b.blue());
}
} // namespace

class TestCutting : public QObject {
    Q_OBJECT

private slots:
    // Each row gives the left (and top) twip of every column (and row): cells step by 1134 for the
    // adult 5 x 5 grid and by 1890 for the child 3 x 3 grid, starting at 1500, so 1500 + 1134 =
    // 2634.
    void cutPlacesPiecesOnTheirHomeCells_data()
    {
        QTest::addColumn<bool>("child");
        QTest::addColumn<QList<int>>("offsets");
        QTest::newRow("adult 5 x 5") << false << QList<int>{1500, 2634, 3768, 4902, 6036};
        QTest::newRow("child 3 x 3") << true << QList<int>{1500, 3390, 5280};
    }

    void cutPlacesPiecesOnTheirHomeCells()
    {
        QFETCH(bool, child);
        QFETCH(QList<int>, offsets);
        Harness harness;
        harness.writeProgress("2\r\n"); // both modes offer picture 2 as well
        GameWindow &game = harness.openGame();
        // Earlier games, finished and started over: one in this mode, which
        // left every piece of its size fixed, then one in the other mode,
        // whose homes were the last ones cut.
        for (const bool earlierChild : {child, !child}) {
            layOut(game, earlierChild, 1);
            finishPuzzle(game);
            QVERIFY(game.restartButton.isEnabled());
            QTest::mouseClick(game.restartButton.widget(), Qt::LeftButton);
            // Starting over leaves no piece loaded, so the count checked after the new cut comes
            // only from the new cut.
            QCOMPARE(loadedPieces(game), 0);
        }

        // The mode is picked first and the picture second; thumbnails[1] is the one that becomes
        // PictureId(1) below.
        QTest::mouseClick((child ? game.childButton : game.adultButton).widget(), Qt::LeftButton);
        QTest::mouseClick(game.thumbnails[1].widget(), Qt::LeftButton);

        // The grid side follows from the row's offsets, 5 or 3; pieces are numbered from 1 to G *
        // G.
        const int G = offsets.size();
        QCOMPARE(loadedPieces(game), G * G);
        for (int i = 1; i <= G * G; ++i) {
            PictureBox &piece = game.pieces[i];
            // Pieces run row by row: adult piece 7 gives row 1 and column 1, so it sits at 2634,
            // 2634.
            const int row = (i - 1) / G, column = (i - 1) % G;
            QCOMPARE(piece.left(), float(offsets[column]));
            QCOMPARE(piece.top(), float(offsets[row]));
            QCOMPARE(piece.width(), child ? 1890.0f : 1134.0f);
            QVERIFY(piece.isVisible() && piece.widget()->isVisible());
            const Piece &cut = game.puzzle().piece(i);
            // The earlier games left pieces fixed, but a fresh cut carries none of that over: each
            // piece starts on its home cell yet is neither fixed nor marked home.
            QCOMPARE(cut.fixed, false);
            QCOMPARE(cut.home, false);
            QCOMPARE(cut.homeLeft, Integer(offsets[column]));
            QCOMPARE(cut.homeTop, Integer(offsets[row]));
        }
        // Only this puzzle's pieces: a 3 x 3 puzzle has 9.
        QCOMPARE(game.puzzle().pieceCount(), G * G);
        QCOMPARE(game.puzzle().chosenPicture(), PictureId(1));
        // Once the choice is made, the chosen thumbnail and the board hide, Start becomes usable,
        // and the preview holds a picture 378 pixels wide.
        QVERIFY(!game.thumbnails[1].isVisible());
        QVERIFY(!game.board.isVisible());
        QVERIFY(game.startButton.isEnabled());
        QCOMPARE(game.preview.picture().pixelWidth(), 378);

        // The choice is made: a thumbnail still on show now cuts nothing.
        QVERIFY(game.thumbnails[2].isVisible());
        // A second thumbnail click after the choice leaves it on show and cuts nothing.
        QTest::mouseClick(game.thumbnails[2].widget(), Qt::LeftButton);
        QVERIFY(game.thumbnails[2].isVisible());
        QCOMPARE(game.puzzle().chosenPicture(), PictureId(1));
        QCOMPARE(loadedPieces(game), G * G);
        for (int i = 1; i <= G * G; ++i) {
            QCOMPARE(game.pieces[i].left(), float(offsets[(i - 1) % G]));
            QCOMPARE(game.pieces[i].top(), float(offsets[(i - 1) / G]));
            // One painting per piece shows that the later click drew no second picture onto the
            // pieces.
            QCOMPARE(game.pieces[i].paintings().size(), std::size_t(1));
        }
        // No message box was raised anywhere along this path.
        QVERIFY(harness.messages.isEmpty());
        // Pieces lie edge to edge in pixels too.
        QCOMPARE(game.pieces[1].widget()->geometry().right() + 1, game.pieces[2].widget()->geometry().left());
    }

    void gridLinesMeetTheCells_data()
    {
        QTest::addColumn<bool>("child");
        QTest::addColumn<QList<int>>("lines");
        // Each direction has one more line than there are cells, the last at 7170, which is 1500 +
        // 5670, the board's inner edge.
        QTest::newRow("adult") << false << QList<int>{1500, 2634, 3768, 4902, 6036, 7170};
        QTest::newRow("child") << true << QList<int>{1500, 3390, 5280, 7170};
    }

    void gridLinesMeetTheCells()
    {
        QFETCH(bool, child);
        QFETCH(QList<int>, lines);
        Harness harness;
        harness.writeProgress("1\r\n");
        GameWindow &game = harness.openGame();
        child ? game.chooseChildMode() : game.chooseAdultMode();
        game.choosePicture(1);

        const auto &drawing = game.drawing();
        // Strokes alternate: the even index is the across line and the odd index the down line of
        // the same position, so the adult grid gives 6 x 2 = 12 strokes.
        QCOMPARE(int(drawing.size()), 2 * lines.size());
        for (int k = 0; k < lines.size(); ++k) {
            const Form::Stroke &across = drawing[2 * k];
            const Form::Stroke &down = drawing[2 * k + 1];
            QCOMPARE(QList<float>({across.x1, across.y1, across.x2, across.y2}),
                     QList<float>({1500, float(lines[k]), 7170, float(lines[k])}));
            QCOMPARE(QList<float>({down.x1, down.y1, down.x2, down.y2}),
                     QList<float>({float(lines[k]), 1500, float(lines[k]), 7170}));
            QCOMPARE(across.color, rgb(255, 255, 255));
        }
        // White on the window, under the pieces: the board's right edge shows.
        const QImage shot = game.window()->grab().toImage();
        QCOMPARE(shot.pixelColor(478, 300), QColor(Qt::white));
        QCOMPARE(shot.pixelColor(300, 478), QColor(Qt::white));
    }

    // The cut and the grid fill the inside of the board the window shows,
    // to its last twip across and down, and each piece shows its own part
    // of the picture.
    void cutFillsTheBoard()
    {
        Harness harness;
        GameWindow &game = harness.openGame();
        // The board's inner area is 5670 twips square, which is 5 x 1134 and 3 x 1890, so both
        // grids divide it exactly.
        QCOMPARE(game.board.innerWidth(), 5670.0f);
        QCOMPARE(game.board.innerHeight(), 5670.0f);
        game.chooseAdultMode();
        game.choosePicture(1);
        QCOMPARE(game.pieces[1].width(), 1134.0f);
        QCOMPARE(game.pieces[1].height(), 1134.0f);
        QCOMPARE(game.pieces[6].top(), 2634.0f);
        QCOMPARE(game.pieces[25].left(), 6036.0f);
        QCOMPARE(game.pieces[25].top(), 6036.0f);
        // 6036 + 1134 = 7170 = 1500 + 5670: the last piece ends on the board's inner edge with no
        // gap.
        QCOMPARE(game.pieces[25].left() + game.pieces[25].width(), 1500.0f + game.board.innerWidth());
        QCOMPARE(game.pieces[25].top() + game.pieces[25].height(), 1500.0f + game.board.innerHeight());
        // Index 11 is the down stroke of line k = 5, the last adult line; index 10 is its across
        // stroke.
        const Form::Stroke &lastDown = game.drawing()[11];
        QCOMPARE(lastDown.x1, 7170.0f);
        QCOMPARE(lastDown.y2, 1500.0f + game.board.innerHeight());
        const Form::Stroke &lastAcross = game.drawing()[10];
        QCOMPARE(lastAcross.y1, 7170.0f);
        QCOMPARE(lastAcross.x2, 1500.0f + game.board.innerWidth());
        // from is the source rectangle in the picture, measured without the board's 1500 offset:
        // piece 7 is at row 1, column 1, so it starts 1134 in, and piece 25 at column 4 starts 4 x
        // 1134 = 4536 in.
        QCOMPARE(game.pieces[7].paintings().front().from.height, 1134.0f);
        QCOMPARE(game.pieces[7].paintings().front().from.top, 1134.0f);
        QCOMPARE(game.pieces[7].paintings().front().from.left, 1134.0f);
        QCOMPARE(game.pieces[25].paintings().front().from.left, 4536.0f);
    }

    void eachPieceShowsItsOwnCell()
    {
        Harness harness;
        harness.writeProgress("2\r\n"); // pictures 1 and 2 cleared: 3 is on offer
        GameWindow &game = harness.openGame();
        game.chooseAdultMode();
        game.choosePicture(3);
        QCOMPARE(loadedPieces(game), 25);
        const QImage source = loadPicture(harness.folder() + "/3.jpg").image();

        QList<QColor> cells;
        for (int i = 0; i < 25; ++i) {
            // Cell origins in source pixels: for i = 7, the column is 2, so x = 2 * 378 / 5 = 151,
            // and the row is 1, so y = 75.
            const int x = (i % 5) * 378 / 5, y = (i / 5) * 378 / 5;
            // A 56 pixel square inset by 8 stays inside a cell of about 75 pixels, away from the
            // cell borders.
            cells << meanColour(source, QRect(x + 8, y + 8, 56, 56));
        }
        for (int i = 1; i <= 25; ++i) {
            const QImage shot = game.pieces[i].widget()->grab().toImage();
            const QColor seen = meanColour(shot, QRect(10, 10, 56, 56));
            // Closest to its own cell of all 25.
            int best = 0;
            // Nearest-colour search over all 25 cells; because the comparison is strict, a tie
            // keeps the lower index.
            for (int c = 1; c < 25; ++c)
                if (distance(seen, cells[c]) < distance(seen, cells[best]))
                    best = c;
            QCOMPARE(best, i - 1);
            // Beyond being the nearest, the colour must lie within 12 of its own cell; on failure
            // the distance is printed.
            QVERIFY2(distance(seen, cells[i - 1]) < 12, qPrintable(QString::number(distance(seen, cells[i - 1]))));
        }
    }

    void thumbnailClickOutsideChoosingDoesNothing()
    {
        Harness harness;
        harness.writeProgress("2\r\n");
        GameWindow &game = harness.openGame();
        // Before any mode is chosen, a thumbnail click cuts nothing.
        game.choosePicture(1); // no mode yet
        QCOMPARE(loadedPieces(game), 0);
        game.chooseAdultMode();
        QTest::mouseClick(game.preview.widget(), Qt::LeftButton); // the preview names no picture
        QCOMPARE(loadedPieces(game), 0);
        game.choosePicture(2); // still choosing
        QCOMPARE(loadedPieces(game), 25);
        // A click on another thumbnail after picture 2 has been laid out changes neither the
        // pieces nor the choice.
        QTest::mouseClick(game.thumbnails[1].widget(), Qt::LeftButton); // already laid out
        QCOMPARE(loadedPieces(game), 25);
        QCOMPARE(game.puzzle().chosenPicture(), PictureId(2));
        QVERIFY(game.thumbnails[1].isVisible());
        QVERIFY(harness.messages.isEmpty());
        // ends counts the times the game closed; none happened here.
        QCOMPARE(harness.ends, 0);
    }

    void unreadablePictureLetsAnotherBeChosen_data()
    {
        QTest::addColumn<QString>("damage");
        // Each row breaks 1.jpg in its own way: deleted, emptied, cut to half its bytes, replaced
        // by text, or replaced by a folder.
        QTest::newRow("missing") << "missing";
        QTest::newRow("empty") << "empty";
        QTest::newRow("truncated") << "truncated";
        QTest::newRow("text") << "text";
        QTest::newRow("folder") << "folder";
    }

    void unreadablePictureLetsAnotherBeChosen()
    {
        QFETCH(QString, damage);
        Harness harness;
        harness.writeProgress("1\r\n");
        const QString path = harness.folder() + "/1.jpg";
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The real bytes are read before the file is removed, so the truncated case can write back
        // their first half; the missing case simply stops after the removal.
        const QByteArray whole = file.readAll();
        file.close();
        QFile::remove(path);
        if (damage == "empty" || damage == "truncated" || damage == "text") {
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(damage == "truncated" ? whole.left(whole.size() / 2)
                       : damage == "text"    ? QByteArray("not a picture at all\n")
                                             : QByteArray());
            file.close();
        } else if (damage == "folder") {
            // A directory stands at the picture's path, so the name exists but cannot be read as a
            // file.
            QVERIFY(QDir().mkdir(path));
        }

        GameWindow &game = harness.openGame();
        QTest::mouseClick(game.adultButton.widget(), Qt::LeftButton);
        QTest::mouseClick(game.thumbnails[1].widget(), Qt::LeftButton);

        // The failure shows one message naming the path in native form and ends the game nothing:
        // it loads no pieces, the thumbnail and board stay, Start stays off, and the level and
        // progress file are untouched.
        QCOMPARE(harness.ends, 0);
        QCOMPARE(harness.messages.size(), 1);
        QVERIFY2(harness.messages[0].contains(QDir::toNativeSeparators(path)), qPrintable(harness.messages[0]));
        QVERIFY2(harness.messages[0].endsWith(QStringLiteral("ほかの絵をえらんでください。")), qPrintable(harness.messages[0]));
        QCOMPARE(loadedPieces(game), 0);
        QVERIFY(game.thumbnails[1].isVisible());
        QVERIFY(game.board.isVisible());
        QVERIFY(!game.startButton.isEnabled());
        QCOMPARE(game.puzzle().level(), Integer(1));
        QCOMPARE(harness.readProgress(), QByteArray("1\r\n"));

        // Another picture can still be chosen.
        QTest::mouseClick(game.thumbnails[2].widget(), Qt::LeftButton);
        QCOMPARE(loadedPieces(game), 25);
        QCOMPARE(game.puzzle().chosenPicture(), PictureId(2));
        // The later successful pick adds no further message.
        QCOMPARE(harness.messages.size(), 1);
    }

    // At level 0 the broken picture is the only one on offer: no other can
    // be chosen, so the message says the file is to be replaced, and where.
    void onlyPictureUnreadableSaysReplaceIt()
    {
        Harness harness;
        // No progress is written, so the game is at level 0 with picture 1 as its only offer.
        const QString path = harness.folder() + "/1.jpg";
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("not a picture at all\n");
        file.close();

        GameWindow &game = harness.openGame();
        QTest::mouseClick(game.adultButton.widget(), Qt::LeftButton);
        QTest::mouseClick(game.thumbnails[1].widget(), Qt::LeftButton);
        QCOMPARE(harness.messages.size(), 1);
        // The message is split into lines: a fixed heading, then the path, then a closing
        // instruction, and the request for another picture must be absent.
        const QStringList lines = harness.messages[0].split(QLatin1Char('\n'));
        QCOMPARE(lines[0], QStringLiteral("絵のファイルを読み込めませんでした。"));
        QCOMPARE(lines[1], QDir::toNativeSeparators(path));
        QCOMPARE(lines.last(), QStringLiteral("このファイルを、正しい絵のファイルと入れかえてください。"));
        QVERIFY(!harness.messages[0].contains(QStringLiteral("ほかの絵")));
        QCOMPARE(loadedPieces(game), 0);
        QCOMPARE(harness.ends, 0);
    }
};

// QTEST_MAIN runs each private slot as a test, with every _data slot feeding rows to the slot of
// the same name.
QTEST_MAIN(TestCutting)
#include "tst_cutting.moc"
