// Choosing a picture: the pieces, their home cells, the grid, and what a
// picture that cannot be read does.
#include "support/Harness.h"
#include "platform/Color.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QtTest>

using namespace platform;

namespace {
int pieces(playgamen &game)
{
    return static_cast<int>(game.Picture2.count()) - 1;
}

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

double distance(const QColor &a, const QColor &b)
{
    return std::hypot(a.red() - b.red(), a.green() - b.green(), a.blue() - b.blue());
}
} // namespace

class TestCutting : public QObject {
    Q_OBJECT

private slots:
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
        harness.writeProgress("1\r\n");
        playgamen &game = harness.openGame();
        PlaygamenProbe probe(game);
        for (int i = 1; i <= 25; ++i)
            probe.pieceLocked(i) = -1; // left over from an earlier game
        Module1::homeAdult(1) = {7, 7};
        Module1::homeChild(1) = {9, 9};

        QTest::mouseClick((child ? game.Command2 : game.Command1).widget(), Qt::LeftButton);
        QTest::mouseClick(game.Image1(1).widget(), Qt::LeftButton);

        const int G = offsets.size();
        QCOMPARE(pieces(game), G * G);
        for (int i = 1; i <= G * G; ++i) {
            PictureBox &piece = game.Picture2(i);
            const int row = (i - 1) / G, column = (i - 1) % G;
            QCOMPARE(piece.Left(), float(offsets[column]));
            QCOMPARE(piece.Top(), float(offsets[row]));
            QCOMPARE(piece.Width(), child ? 1890.0f : 1134.0f);
            QVERIFY(piece.Visible() && piece.widget()->isVisible());
            QCOMPARE(probe.pieceLocked(i), Integer(0));
            const Module1::HomePos home = child ? Module1::homeChild(i) : Module1::homeAdult(i);
            QCOMPARE(home.x, Integer(offsets[column]));
            QCOMPARE(home.y, Integer(offsets[row]));
        }
        // Each mode writes its own table only.
        if (child) {
            QCOMPARE(Module1::homeAdult(1).x, Integer(7));
            QCOMPARE(probe.pieceLocked(10), Integer(-1));
        }
        QCOMPARE(probe.rowEnd(), Integer(child ? 12 : 30));
        QCOMPARE(probe.pictureNo(), Integer(1));
        QCOMPARE(probe.pickArmed(), Integer(0));
        QVERIFY(!game.Image1(1).Visible());
        QVERIFY(!game.Picture1.Visible());
        QVERIFY(game.Command3.Enabled());
        QCOMPARE(game.Image1(0).Picture().pixelWidth(), 378);
        // Pieces lie edge to edge in pixels too.
        QCOMPARE(game.Picture2(1).widget()->geometry().right() + 1, game.Picture2(2).widget()->geometry().left());
    }

    void gridLinesMeetTheCells_data()
    {
        QTest::addColumn<bool>("child");
        QTest::addColumn<QList<int>>("lines");
        QTest::newRow("adult") << false << QList<int>{1500, 2634, 3768, 4902, 6036, 7170};
        QTest::newRow("child") << true << QList<int>{1500, 3390, 5280, 7170};
    }

    void gridLinesMeetTheCells()
    {
        QFETCH(bool, child);
        QFETCH(QList<int>, lines);
        Harness harness;
        harness.writeProgress("1\r\n");
        playgamen &game = harness.openGame();
        child ? game.Command2_Click() : game.Command1_Click();
        game.Image1_Click(1);

        const auto &drawing = game.drawing();
        QCOMPARE(int(drawing.size()), 2 * lines.size());
        for (int k = 0; k < lines.size(); ++k) {
            const Form::Stroke &across = drawing[2 * k];
            const Form::Stroke &down = drawing[2 * k + 1];
            QCOMPARE(QList<float>({across.x1, across.y1, across.x2, across.y2}),
                     QList<float>({1500, float(lines[k]), 7170, float(lines[k])}));
            QCOMPARE(QList<float>({down.x1, down.y1, down.x2, down.y2}),
                     QList<float>({float(lines[k]), 1500, float(lines[k]), 7170}));
            QCOMPARE(across.color, RGB(255, 255, 255));
        }
        // White on the window, under the pieces: the board's right edge shows.
        const QImage shot = game.window()->grab().toImage();
        QCOMPARE(shot.pixelColor(478, 300), QColor(Qt::white));
        QCOMPARE(shot.pixelColor(300, 478), QColor(Qt::white));
    }

    void nonSquareBoardGivesNonSquarePieces()
    {
        Harness harness;
        playgamen &game = harness.openGame();
        game.Picture1.setHeight(4230); // inner 5670 x 4170
        game.Command1_Click();
        game.Image1_Click(1);
        QCOMPARE(game.Picture2(1).Width(), 1134.0f);
        QCOMPARE(game.Picture2(1).Height(), 834.0f);
        QCOMPARE(game.Picture2(6).Top(), 2334.0f);
        QCOMPARE(game.Picture2(25).Left(), 6036.0f);
        QCOMPARE(game.Picture2(25).Top(), 4836.0f);
        const Form::Stroke &lastDown = game.drawing()[11];
        QCOMPARE(lastDown.x1, 7170.0f);
        QCOMPARE(lastDown.y2, 1500.0f + 4170.0f);
        const Form::Stroke &lastAcross = game.drawing()[10];
        QCOMPARE(lastAcross.y1, 5670.0f);
        QCOMPARE(lastAcross.x2, 7170.0f);
        QCOMPARE(game.Picture2(7).paintings().front().h2, 834.0f);
        QCOMPARE(game.Picture2(7).paintings().front().y2, 834.0f);
    }

    void eachPieceShowsItsOwnCell()
    {
        Harness harness;
        playgamen &game = harness.openGame();
        game.Command1_Click();
        game.Image1_Click(3);
        const QImage source = LoadPicture(harness.folder() + "/3.jpg").image();

        QList<QColor> cells;
        for (int i = 0; i < 25; ++i) {
            const int x = (i % 5) * 378 / 5, y = (i / 5) * 378 / 5;
            cells << meanColour(source, QRect(x + 8, y + 8, 56, 56));
        }
        for (int i = 1; i <= 25; ++i) {
            const QImage shot = game.Picture2(i).widget()->grab().toImage();
            const QColor seen = meanColour(shot, QRect(10, 10, 56, 56));
            // Closest to its own cell of all 25.
            int best = 0;
            for (int c = 1; c < 25; ++c)
                if (distance(seen, cells[c]) < distance(seen, cells[best]))
                    best = c;
            QCOMPARE(best, i - 1);
            QVERIFY2(distance(seen, cells[i - 1]) < 12, qPrintable(QString::number(distance(seen, cells[i - 1]))));
        }
    }

    void thumbnailClickOutsideChoosingDoesNothing()
    {
        Harness harness;
        harness.writeProgress("2\r\n");
        playgamen &game = harness.openGame();
        PlaygamenProbe probe(game);
        game.Image1_Click(1); // no mode yet
        QCOMPARE(pieces(game), 0);
        game.Command1_Click();
        QTest::mouseClick(game.Image1(0).widget(), Qt::LeftButton); // the preview names no picture
        QCOMPARE(pieces(game), 0);
        QCOMPARE(probe.pickArmed(), Integer(-1));
        game.Image1_Click(2);
        QCOMPARE(pieces(game), 25);
        QTest::mouseClick(game.Image1(1).widget(), Qt::LeftButton); // already laid out
        QCOMPARE(pieces(game), 25);
        QCOMPARE(probe.pictureNo(), Integer(2));
        QVERIFY(game.Image1(1).Visible());
        QVERIFY(harness.messages.isEmpty());
        QCOMPARE(harness.ends, 0);
    }

    void unreadablePictureLetsAnotherBeChosen_data()
    {
        QTest::addColumn<QString>("damage");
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
            QVERIFY(QDir().mkdir(path));
        }

        playgamen &game = harness.openGame();
        PlaygamenProbe probe(game);
        QTest::mouseClick(game.Command1.widget(), Qt::LeftButton);
        QTest::mouseClick(game.Image1(1).widget(), Qt::LeftButton);

        QCOMPARE(harness.ends, 0);
        QCOMPARE(harness.messages.size(), 1);
        QVERIFY2(harness.messages[0].contains(QDir::toNativeSeparators(path)), qPrintable(harness.messages[0]));
        QCOMPARE(pieces(game), 0);
        QVERIFY(game.Image1(1).Visible());
        QVERIFY(game.Picture1.Visible());
        QCOMPARE(probe.pickArmed(), Integer(-1));
        QVERIFY(!game.Command3.Enabled());
        QCOMPARE(Module1::level, Integer(1));
        QCOMPARE(harness.readProgress(), QByteArray("1\r\n"));

        // Another picture still works.
        QTest::mouseClick(game.Image1(2).widget(), Qt::LeftButton);
        QCOMPARE(pieces(game), 25);
        QCOMPARE(probe.pictureNo(), Integer(2));
        QCOMPARE(harness.messages.size(), 1);
    }
};

QTEST_MAIN(TestCutting)
#include "tst_cutting.moc"
