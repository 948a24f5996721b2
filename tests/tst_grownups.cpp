// The grown-ups' corner: the family's pictures listed in the album's order;
// photos added several at once with one message that names each refused
// file and why, and counts those past the sixtieth; a picture removed only
// after a yes; a picture whose files break later shown broken and still
// removable; the sound switch shared with the game and kept; the whole
// window by keyboard, over a game that waits; and its size and texts on an
// 800 x 600 screen and at 1.8, in every language.
#include "support/Harness.h"
#include "support/Pieces.h"
#include "windows/GrownUpsWindow.h"
#include "progress/PlayerChoices.h"
#include "program/Language.h"
#include "platform/Dialogs.h"
#include "platform/Fonts.h"
#include "platform/Sound.h"
#include "platform/Zoom.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTimer>
#include <QtTest>

#include <memory>

using album::Refusal;

namespace {

bool near(QRgb seen, QColor wanted, int tolerance = 40)
{
    return std::abs(qRed(seen) - wanted.red()) <= tolerance && std::abs(qGreen(seen) - wanted.green()) <= tolerance
           && std::abs(qBlue(seen) - wanted.blue()) <= tolerance;
}

QRgb middleOf(const QImage &image)
{
    return image.pixel(image.width() / 2, image.height() / 2);
}

QListWidget *listOf(GrownUpsWindow &window)
{
    return qobject_cast<QListWidget *>(window.pictureList.widget());
}

QWidget *focused()
{
    return QApplication::focusWidget();
}

void activate(QWidget *window)
{
    window->activateWindow();
    QApplication::setActiveWindow(window);
    QVERIFY(QTest::qWaitForWindowActive(window));
}

// The corner over a family's album, with a person's answers given by the
// test: the files the dialog returns, and yes or no to each question.
struct Corner {
    Harness harness;
    QTemporaryDir photos; // where the family keeps its photos
    album::FamilyAlbum album;
    QStringList chosen;   // what the file dialog returns
    QStringList filters;  // what it was asked to show
    bool answer = false;  // to every question
    QStringList questions;
    int albumChanges = 0;
    SoundSwitch soundSwitch; // the corner's own, unless a test gives it the game's
    std::unique_ptr<GrownUpsWindow> window;

    // The album in `folder`; without one, a new one in the program's folder.
    // The corner is drawn at `zoom`.
    explicit Corner(const QString &folder = {}, platform::Zoom zoom = platform::Zoom())
        : album(folder.isEmpty() ? harness.folder() + QStringLiteral("/family") : folder)
    {
        platform::testing::setFileChooser([this](const QString &, const QString &filter) {
            filters << filter;
            return chosen;
        });
        platform::testing::setConfirmer([this](const QString &text) {
            questions << text;
            return answer;
        });
        window = std::make_unique<GrownUpsWindow>(zoom, album, [this] { ++albumChanges; }, soundSwitch);
    }

    // The corner made anew on the game's own sound switch, as the game makes it.
    void shareSoundWith(GameWindow &game)
    {
        window = std::make_unique<GrownUpsWindow>(game.zoom(), album, [this] { ++albumChanges; }, game.soundSwitch());
    }

    ~Corner()
    {
        window.reset();
        platform::testing::setFileChooser({});
        platform::testing::setConfirmer({});
    }

    // A photo of one colour, as a camera or a phone would leave it.
    QString photo(const QString &name, QColor colour, QSize size = {640, 480})
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(colour);
        const QString path = photos.filePath(name);
        return image.save(path, nullptr, 95) ? path : QString();
    }

    QString file(const QString &name, const QByteArray &bytes)
    {
        QFile out(photos.filePath(name));
        if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size())
            return {};
        return out.fileName();
    }

    GrownUpsWindow &open()
    {
        window->show();
        return *window;
    }

    // A person's click on picture i of the list.
    void clickPicture(int i)
    {
        QListWidget *list = listOf(*window);
        list->scrollToItem(list->item(i));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(i)).center());
    }

    // What the list draws of picture i, in the middle of its square.
    QRgb shownMiddleOf(int i)
    {
        QListWidget *list = listOf(*window);
        list->scrollToItem(list->item(i));
        const QRect tile = list->visualItemRect(list->item(i));
        const QImage drawn = list->viewport()->grab().toImage();
        // The picture fills the tile's upper part; its name lies below.
        return drawn.pixel(tile.center().x(), tile.top() + tile.height() * 2 / 5);
    }
};

// Tab until `control` has the focus; false after a whole round without it.
bool tabTo(const platform::Control &control)
{
    for (int presses = 0; presses < 16; ++presses) {
        if (focused() == control.widget())
            return true;
        QTest::keyClick(focused(), Qt::Key_Tab);
    }
    return focused() == control.widget();
}

// The line of the message that names `file`; empty when none does.
QString lineNaming(const QString &message, const QString &file)
{
    const QStringList lines = message.split(QLatin1Char('\n'));
    for (const QString &line : lines)
        if (line.startsWith(file))
            return line;
    return {};
}

} // namespace

Q_DECLARE_METATYPE(Refusal)

class TestGrownUps : public QObject {
    Q_OBJECT

    // A full album whose first picture is broken, for the looks at the
    // texts: their longest names, the note of a broken picture.
    QTemporaryDir m_fullAlbum;

private slots:
    void initTestCase()
    {
        QTemporaryDir photos;
        QStringList sixty;
        for (int i = 0; i < 60; ++i) {
            QImage image(378, 378, QImage::Format_RGB32);
            image.fill(QColor::fromHsv(i * 6, 200, 200));
            sixty << photos.filePath(QStringLiteral("%1.png").arg(i));
            QVERIFY(image.save(sixty.last()));
        }
        album::FamilyAlbum full(m_fullAlbum.path());
        for (const album::AddResult &result : full.add(sixty))
            QCOMPARE(result.outcome, album::AddResult::Added);
        QFile thumbnail(full.thumbnailFile(full.pictures()[0]));
        QVERIFY(thumbnail.open(QIODevice::WriteOnly | QIODevice::Truncate));
    }

    void init() { language::install({}); }
    void cleanup() { language::install({}); }

    // The album's pictures in the order they were added, whatever their
    // files are called, each its own thumbnail, each named for a screen
    // reader; none picked yet, so there is nothing to remove.
    void listShowsTheAlbumInOrder()
    {
        Corner corner;
        const QList<QColor> colours{QColor(220, 30, 30), QColor(30, 200, 30), QColor(30, 30, 220)};
        QCOMPARE(corner.album.add({corner.photo("c.jpg", colours[0]), corner.photo("a.png", colours[1]),
                                   corner.photo("b.jpg", colours[2])})
                     .size(),
                 std::size_t(3));
        GrownUpsWindow &window = corner.open();
        QCOMPARE(window.shownPictures(), corner.album.pictures());
        QCOMPARE(window.pictureList.count(), 3);
        QStringList names;
        for (int i = 0; i < 3; ++i) {
            QVERIFY2(near(middleOf(window.pictureList.item(i).picture.image()), colours[i]), qPrintable(QString::number(i)));
            QVERIFY2(near(corner.shownMiddleOf(i), colours[i]), qPrintable(QString::number(i)));
            names << window.pictureList.item(i).name;
            QCOMPARE(listOf(window)->item(i)->text(), names.last());
        }
        QCOMPARE(QSet<QString>(names.begin(), names.end()).size(), 3);
        QVERIFY(!names.contains(QString()));
        QCOMPARE(window.pictureList.current(), -1);
        QVERIFY(!window.removeButton.isEnabled());
        QVERIFY(window.noteLabel.text().isEmpty());
        QVERIFY(corner.harness.messages.isEmpty());
    }

    // An empty album says how to fill it, and the list, with nothing to
    // pick, is no stop for Tab.
    void anEmptyAlbumSaysHowToFillIt()
    {
        Corner empty;
        GrownUpsWindow &nothing = empty.open();
        QCOMPARE(nothing.pictureList.count(), 0);
        QVERIFY(!nothing.noteLabel.text().isEmpty());
        QVERIFY(!nothing.pictureList.takesFocus());
    }

    // "くわえる": the dialog offers the photo types and takes several at
    // once; what it returns is added in order after what is there, and
    // ONE message tells how many came in and names each file that did not,
    // with its reason. The game hears of it only when the album changed.
    void addThroughTheDialog_data()
    {
        QTest::addColumn<QStringList>("files");     // made by the test, below
        QTest::addColumn<QStringList>("addedOnes"); // of those, what the album gains, in order
        QTest::addColumn<QStringList>("refused");   // named in the message
        QTest::addColumn<QList<Refusal>>("why");    // Refusal::None: the same photo is there already
        QTest::newRow("several at once, two refused")
            << QStringList{"red.jpg", "notes.jpg", "tiny.png", "green.png"} << QStringList{"red.jpg", "green.png"}
            << QStringList{"notes.jpg", "tiny.png"} << QList<Refusal>{Refusal::NotAPicture, Refusal::TooSmall};
        QTest::newRow("a photo already there, and one twice")
            << QStringList{"blue.jpg", "red.jpg", "red.jpg"} << QStringList{"red.jpg"}
            << QStringList{"blue.jpg", "red.jpg"} << QList<Refusal>{Refusal::None, Refusal::None};
        QTest::newRow("nothing but refusals") << QStringList{"gone.jpg", "notes.jpg"} << QStringList{}
                                              << QStringList{"gone.jpg", "notes.jpg"}
                                              << QList<Refusal>{Refusal::Vanished, Refusal::NotAPicture};
        QTest::newRow("the dialog cancelled") << QStringList{} << QStringList{} << QStringList{} << QList<Refusal>{};
    }
    void addThroughTheDialog()
    {
        QFETCH(QStringList, files);
        QFETCH(QStringList, addedOnes);
        QFETCH(QStringList, refused);
        QFETCH(QList<Refusal>, why);
        Corner corner;
        const QMap<QString, QColor> colours{{"red.jpg", QColor(220, 30, 30)},
                                            {"green.png", QColor(30, 200, 30)},
                                            {"blue.jpg", QColor(30, 30, 220)}};
        const QString blue = corner.photo("blue.jpg", colours["blue.jpg"]);
        corner.photo("red.jpg", colours["red.jpg"]);
        corner.photo("green.png", colours["green.png"], {400, 600});
        corner.photo("tiny.png", Qt::yellow, {200, 150});
        corner.file("notes.jpg", "Einkaufsliste: Milch, Brot\n");
        QCOMPARE(corner.album.add(blue).outcome, album::AddResult::Added);
        for (const QString &name : files)
            corner.chosen << corner.photos.filePath(name);

        GrownUpsWindow &window = corner.open();
        window.addButton.clickForTest();
        QTRY_VERIFY_WITH_TIMEOUT(!window.isAdding(), 20000);

        QCOMPARE(corner.filters.size(), 1);
        for (const char *type : {"*.jpg", "*.jpeg", "*.png", "*.webp", "*.gif", "*.bmp"})
            QVERIFY2(corner.filters[0].contains(QLatin1String(type)), type);
        QCOMPARE(corner.album.pictures().size(), 1 + addedOnes.size());
        QCOMPARE(window.shownPictures(), corner.album.pictures());
        QVERIFY(near(middleOf(window.pictureList.item(0).picture.image()), colours["blue.jpg"]));
        for (int i = 0; i < addedOnes.size(); ++i)
            QVERIFY2(near(middleOf(window.pictureList.item(1 + i).picture.image()), colours[addedOnes[i]]),
                     qPrintable(addedOnes[i]));
        QCOMPARE(corner.albumChanges, addedOnes.isEmpty() ? 0 : 1);
        if (files.isEmpty()) {
            QVERIFY(corner.harness.messages.isEmpty());
            return;
        }
        QCOMPARE(corner.harness.messages.size(), 1);
        const QString message = corner.harness.messages[0];
        QVERIFY2(message.contains(GrownUpsWindow::tr("くわえた しゃしん: %1 まい").arg(addedOnes.size())), qPrintable(message));
        for (int i = 0; i < refused.size(); ++i) {
            const QString line = lineNaming(message, refused[i]);
            QVERIFY2(!line.isEmpty(), qPrintable(refused[i] + " is not named in: " + message));
            if (why[i] != Refusal::None)
                QVERIFY2(line.contains(album::refusalText(why[i])), qPrintable(line));
            else
                QVERIFY2(line.contains(GrownUpsWindow::tr("おなじ しゃしんが もう あります。")), qPrintable(line));
        }
        for (const QString &name : addedOnes)
            if (!refused.contains(name))
                QVERIFY2(!message.contains(name), qPrintable(name + " came in, yet the message names it"));
        // The one added last is picked and in view.
        if (!addedOnes.isEmpty())
            QCOMPARE(window.pictureList.current(), window.pictureList.count() - 1);
        QVERIFY(window.noteLabel.text().isEmpty());
    }

    // Up to sixty: a family at 58 that adds five gets two, and is told in
    // the same message how many were left out and why, without a line for
    // each; the game hands photos over the same way. The full list scrolls
    // to its last picture.
    void pastSixtyTheRestAreCounted()
    {
        Corner corner;
        QStringList first;
        for (int i = 0; i < 58; ++i)
            first << corner.photo(QStringLiteral("old%1.png").arg(i), QColor::fromHsv(i * 6, 200, 200), {378, 378});
        for (const album::AddResult &result : corner.album.add(first))
            QCOMPARE(result.outcome, album::AddResult::Added);
        QStringList five;
        for (int i = 0; i < 5; ++i)
            five << corner.photo(QStringLiteral("new%1.jpg").arg(i), QColor::fromHsv(i * 50, 255, 120));

        GrownUpsWindow &window = corner.open();
        window.addPhotos(five);
        QTRY_VERIFY_WITH_TIMEOUT(!window.isAdding(), 20000);
        QCOMPARE(corner.album.pictures().size(), 60);
        QCOMPARE(window.pictureList.count(), 60);
        QCOMPARE(corner.harness.messages.size(), 1);
        const QString message = corner.harness.messages[0];
        QVERIFY2(message.contains(GrownUpsWindow::tr("くわえた しゃしん: %1 まい").arg(2)), qPrintable(message));
        QVERIFY2(message.contains(GrownUpsWindow::tr("くわえなかった しゃしん: %1 まい").arg(3)), qPrintable(message));
        QVERIFY2(message.contains(album::refusalText(Refusal::AlbumFull)), qPrintable(message));
        for (int i = 0; i < 5; ++i)
            QVERIFY2(!message.contains(QStringLiteral("new%1.jpg").arg(i)), qPrintable(message));
        QCOMPARE(corner.albumChanges, 1);
        QVERIFY(near(middleOf(window.pictureList.item(59).picture.image()), QColor::fromHsv(50, 255, 120)));

        // The last one, picked, lies in view of the scrolled list.
        QListWidget *list = listOf(window);
        QCOMPARE(window.pictureList.current(), 59);
        QVERIFY(list->verticalScrollBar()->isVisible());
        QVERIFY(list->viewport()->rect().contains(list->visualItemRect(list->item(59))));
        QVERIFY(!list->viewport()->rect().intersects(list->visualItemRect(list->item(0))));

        // Full: one more is counted out too, and nothing changes.
        window.addPhotos({corner.photo("more.jpg", Qt::white)});
        QTRY_VERIFY_WITH_TIMEOUT(!window.isAdding(), 20000);
        QCOMPARE(corner.harness.messages.size(), 2);
        QVERIFY(corner.harness.messages[1].contains(GrownUpsWindow::tr("くわえなかった しゃしん: %1 まい").arg(1)));
        QCOMPARE(corner.album.pictures().size(), 60);
        QCOMPARE(corner.albumChanges, 1);
    }

    // Many files refused at once (a folder of documents picked by mistake):
    // the message names the first five with why, counts the rest in one
    // line, and still says how many came in.
    void manyRefusalsAreCounted_data()
    {
        QTest::addColumn<int>("refused");
        QTest::addColumn<int>("named");
        QTest::addColumn<int>("more"); // counted, not named; 0: no such line
        QTest::newRow("five: each named") << 5 << 5 << 0;
        QTest::newRow("six: five named, one more") << 6 << 5 << 1;
        QTest::newRow("eighty: five named, 75 more") << 80 << 5 << 75;
    }
    void manyRefusalsAreCounted()
    {
        QFETCH(int, refused);
        QFETCH(int, named);
        QFETCH(int, more);
        Corner corner;
        QStringList paths{corner.photo("red.jpg", QColor(220, 30, 30))};
        for (int i = 0; i < refused; ++i)
            paths << corner.file(QStringLiteral("notes-%1.jpg").arg(i, 2, 10, QLatin1Char('0')), "not a photo\n");
        GrownUpsWindow &window = corner.open();
        window.addPhotos(paths);
        QTRY_VERIFY_WITH_TIMEOUT(!window.isAdding(), 60000);
        QCOMPARE(corner.album.pictures().size(), 1);
        QCOMPARE(corner.harness.messages.size(), 1);
        const QString message = corner.harness.messages[0];
        QVERIFY(message.contains(GrownUpsWindow::tr("くわえた しゃしん: %1 まい").arg(1)));
        int namedLines = 0;
        for (int i = 0; i < refused; ++i) {
            const QString line = lineNaming(message, QStringLiteral("notes-%1.jpg").arg(i, 2, 10, QLatin1Char('0')));
            if (line.isEmpty())
                continue;
            ++namedLines;
            QVERIFY2(i < named, qPrintable(line + " named out of order"));
            QVERIFY2(line.contains(album::refusalText(Refusal::NotAPicture)), qPrintable(line));
        }
        QCOMPARE(namedLines, named);
        const QString moreLine = GrownUpsWindow::tr("ほかに %1 まい").arg(more);
        QCOMPARE(message.split(QLatin1Char('\n')).contains(moreLine), more > 0);
        QVERIFY2(message.count(QLatin1Char('\n')) <= 3 + named, qPrintable(message));
    }

    // "けす" asks first: no keeps every file of the picture; yes deletes
    // them all, the list loses it, the next is picked, the game is told.
    void removeAsksFirst()
    {
        Corner corner;
        corner.album.add({corner.photo("one.jpg", QColor(220, 30, 30)), corner.photo("two.jpg", QColor(30, 30, 220))});
        const QStringList ids = corner.album.pictures();
        QCOMPARE(ids.size(), 2);
        const auto filesOf = [&](const QString &id) {
            const QString board = corner.album.pictureFile(id);
            const QString stem = board.chopped(4);
            return QStringList{board, stem + "@2x.jpg", stem + "@3x.jpg", corner.album.thumbnailFile(id)};
        };
        for (const QString &file : filesOf(ids[0]))
            QVERIFY2(QFile::exists(file), qPrintable(file));

        GrownUpsWindow &window = corner.open();
        corner.clickPicture(0);
        QCOMPARE(window.pictureList.current(), 0);
        QVERIFY(window.removeButton.isEnabled());

        corner.answer = false;
        window.removeButton.clickForTest();
        QCOMPARE(corner.questions.size(), 1);
        QVERIFY(!corner.questions[0].isEmpty());
        QCOMPARE(corner.album.pictures(), ids);
        for (const QString &file : filesOf(ids[0]))
            QVERIFY2(QFile::exists(file), qPrintable(file));
        QCOMPARE(window.pictureList.count(), 2);
        QCOMPARE(corner.albumChanges, 0);

        corner.answer = true;
        window.removeButton.clickForTest();
        QCOMPARE(corner.questions.size(), 2);
        QCOMPARE(corner.album.pictures(), QStringList{ids[1]});
        for (const QString &file : filesOf(ids[0]))
            QVERIFY2(!QFile::exists(file), qPrintable(file));
        QCOMPARE(window.shownPictures(), QStringList{ids[1]});
        QVERIFY(near(middleOf(window.pictureList.item(0).picture.image()), QColor(30, 30, 220)));
        QCOMPARE(window.pictureList.current(), 0);
        QCOMPARE(corner.albumChanges, 1);
        QVERIFY(corner.harness.messages.isEmpty());

        // The last one too: then nothing is left to pick or remove.
        window.removeButton.clickForTest();
        QVERIFY(corner.album.pictures().isEmpty());
        QCOMPARE(window.pictureList.current(), -1);
        QVERIFY(!window.removeButton.isEnabled());
        QCOMPARE(corner.albumChanges, 2);
    }

    // A stored picture whose file is later damaged, the thumbnail or the
    // board's: listed still, drawn as a broken tile, and when picked the
    // note says it cannot be read; it can be removed like any other.
    void unreadablePictureCanBeRemoved_data()
    {
        QTest::addColumn<bool>("thumbnail"); // which file breaks: the thumbnail, or the board's
        QTest::addColumn<bool>("cutShort");  // cut halfway, or overwritten with text
        QTest::newRow("thumbnail overwritten") << true << false;
        QTest::newRow("thumbnail cut short") << true << true;
        QTest::newRow("board file overwritten") << false << false;
        QTest::newRow("board file cut short") << false << true;
    }
    void unreadablePictureCanBeRemoved()
    {
        QFETCH(bool, thumbnail);
        QFETCH(bool, cutShort);
        Corner corner;
        const QColor red(220, 30, 30), blue(30, 30, 220);
        corner.album.add({corner.photo("one.jpg", red), corner.photo("two.jpg", blue)});
        const QStringList ids = corner.album.pictures();
        const QString damaged = thumbnail ? corner.album.thumbnailFile(ids[0]) : corner.album.pictureFile(ids[0]);
        QFile file(damaged);
        QVERIFY(file.open(QIODevice::ReadWrite));
        const QByteArray whole = file.readAll();
        QVERIFY(file.resize(0));
        file.seek(0);
        file.write(cutShort ? whole.left(whole.size() / 2) : QByteArray("nicht mehr lesbar\n"));
        file.close();

        GrownUpsWindow &window = corner.open();
        QCOMPARE(window.shownPictures(), ids);
        QVERIFY(window.pictureList.item(0).picture.isNull());
        QVERIFY(!window.pictureList.item(1).picture.isNull());
        const QRgb broken = corner.shownMiddleOf(0);
        QVERIFY2(!near(broken, red, 80), qPrintable(QColor(broken).name()));
        QVERIFY(near(corner.shownMiddleOf(1), blue));
        QVERIFY(window.noteLabel.text().isEmpty());

        corner.clickPicture(1);
        QVERIFY(window.noteLabel.text().isEmpty());
        corner.clickPicture(0);
        const QString unreadable = window.noteLabel.text();
        QVERIFY(!unreadable.isEmpty());
        QVERIFY(window.removeButton.isEnabled());
        corner.answer = true;
        window.removeButton.clickForTest();
        QCOMPARE(corner.album.pictures(), QStringList{ids[1]});
        QVERIFY(!QFile::exists(damaged));
        QCOMPARE(window.pictureList.current(), 0);
        QVERIFY(window.noteLabel.text().isEmpty());
        QVERIFY(corner.harness.messages.isEmpty());
    }

    // The corner's sound switch is the game's: switched here, the game is
    // silent, the choice is kept for the next run, the game's own switch
    // is told, and switching there again brings the sound back.
    // A child's half-done puzzle the disk would not keep interrupts no
    // play: no box comes up over the child's game. The next time a
    // grown-up opens the corner a line says so, and why; once.
    void halfDoneNotKeptIsSaidInTheCorner()
    {
        Harness h;
        h.writeProgress("1\r\n");
        QFile blocker(h.files().halfDoneFolder()); // where the folder goes
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        GameWindow &game = h.openGame();
        game.chooseChildMode();
        game.choosePicture(1);
        game.start(TestSeed);
        carryPieceTo(game, 1, homeOf(game, 1));
        carryPieceTo(game, 2, {3000, 3000});
        // Back to the pictures and the same one again: whatever was being
        // written is done by the time it is read.
        game.restart();
        game.choosePicture(1);
        QVERIFY(h.messages.isEmpty());

        game.openGrownUpsCorner();
        GrownUpsWindow &corner = *game.grownUpsCorner();
        const QString line = corner.notKeptLabel.text();
        QVERIFY2(line.startsWith(QStringLiteral("とちゅうの パズルを ほぞん できませんでした（")) && line.size() > 24,
                 qPrintable(line));
        QVERIFY(corner.notKeptLabel.widget()->isVisible());
        QVERIFY(h.messages.isEmpty());
        corner.unload();
        game.openGrownUpsCorner();
        QCOMPARE(corner.notKeptLabel.text(), QString());
        corner.unload();
    }

    void soundSwitchIsTheGames()
    {
        PlayerChoices().setSoundOn(true);
        Corner corner;
        GameWindow &game = corner.harness.openGame();
        corner.shareSoundWith(game);
        QVERIFY(platform::sound::isOn());
        GrownUpsWindow &window = corner.open();
        QVERIFY(window.soundButton.isOn());

        window.soundButton.clickForTest();
        QVERIFY(!platform::sound::isOn());
        QVERIFY(!window.soundButton.isOn());
        QVERIFY(!game.soundButton.isOn()); // one switch, every button follows it
        QVERIFY(!PlayerChoices().soundOn());
        window.unload();

        // The next run starts silent.
        GameWindow next(corner.harness.files(), platform::Zoom());
        next.show();
        QVERIFY(!next.soundButton.isOn());
        QVERIFY(!platform::sound::isOn());
        next.unload();

        // The game's own switch, after the corner's, turns it on again;
        // the corner opened afterwards shows it on.
        game.toggleSound();
        QVERIFY(platform::sound::isOn());
        QVERIFY(PlayerChoices().soundOn());
        window.show();
        QVERIFY(window.soundButton.isOn());
        window.soundButton.clickForTest();
        QVERIFY(!game.soundButton.isOn());
        window.soundButton.clickForTest();
        QVERIFY(platform::sound::isOn());
        QVERIFY(PlayerChoices().soundOn());
        QVERIFY(game.soundButton.isOn());
    }

    // Keys only: Tab goes round the list, "くわえる", "けす", the sound and
    // "とじる"; the arrows pick a picture; Space and Enter act; Escape
    // closes from wherever the focus is. Meanwhile the game takes no
    // clicks, and gets them again once the corner is closed.
    void wholeWindowByKeyboard()
    {
        PlayerChoices().setSoundOn(true);
        Corner corner;
        corner.album.add({corner.photo("one.jpg", Qt::red), corner.photo("two.jpg", Qt::green),
                          corner.photo("three.jpg", Qt::blue)});
        GameWindow &game = corner.harness.openGame();
        GrownUpsWindow &window = corner.open();
        activate(window.window());
        QCOMPARE(QApplication::activeModalWidget(), window.window());

        // The first Tab comes to the list and picks its first picture.
        QTest::keyClick(focused(), Qt::Key_Tab);
        QCOMPARE(focused(), window.pictureList.widget());
        QCOMPARE(window.pictureList.current(), 0);
        QVERIFY(window.removeButton.isEnabled());
        QList<QWidget *> round;
        do {
            round << focused();
            QTest::keyClick(focused(), Qt::Key_Tab);
        } while (focused() != window.pictureList.widget() && round.size() < 16);
        QCOMPARE(round, (QList<QWidget *>{window.pictureList.widget(), window.addButton.widget(),
                                           window.removeButton.widget(), window.soundButton.widget(),
                                           window.childPuzzleButton.widget(), window.closeButton.widget()}));
        QTest::keyClick(focused(), Qt::Key_Backtab);
        QCOMPARE(focused(), window.closeButton.widget());
        QVERIFY(tabTo(window.pictureList));

        // The arrows walk the pictures, the end keys jump.
        QTest::keyClick(focused(), Qt::Key_Right);
        QCOMPARE(window.pictureList.current(), 1);
        QTest::keyClick(focused(), Qt::Key_End);
        QCOMPARE(window.pictureList.current(), 2);
        QTest::keyClick(focused(), Qt::Key_Left);
        QCOMPARE(window.pictureList.current(), 1);

        // Space on "くわえる" opens the dialog; Enter on "けす" asks about
        // the picture the arrows picked.
        QVERIFY(tabTo(window.addButton));
        QTest::keyClick(focused(), Qt::Key_Space);
        QCOMPARE(corner.filters.size(), 1);
        QVERIFY(tabTo(window.removeButton));
        corner.answer = true;
        const QString second = corner.album.pictures()[1];
        QTest::keyClick(focused(), Qt::Key_Return);
        QCOMPARE(corner.questions.size(), 1);
        QVERIFY(!corner.album.pictures().contains(second));
        QCOMPARE(corner.album.pictures().size(), 2);

        // Space and Enter switch the sound.
        QVERIFY(tabTo(window.soundButton));
        QTest::keyClick(focused(), Qt::Key_Space);
        QVERIFY(!platform::sound::isOn());
        QVERIFY(!PlayerChoices().soundOn());
        QTest::keyClick(focused(), Qt::Key_Enter);
        QVERIFY(platform::sound::isOn());
        QVERIFY(PlayerChoices().soundOn());

        // The game waits under the corner: a click from the window system
        // does not reach it.
        const auto clickAdultButton = [&game] {
            QWidget *button = game.adultButton.widget();
            QTest::mouseClick(game.window()->windowHandle(), Qt::LeftButton, {},
                              button->mapTo(game.window(), button->rect().center()));
        };
        clickAdultButton();
        QCOMPARE(game.puzzle().phase(), Phase::ChoosingMode);

        // Escape closes, from the list as from a button.
        for (const platform::Control *from : {static_cast<const platform::Control *>(&window.pictureList),
                                              static_cast<const platform::Control *>(&window.soundButton)}) {
            window.show();
            activate(window.window());
            QVERIFY(tabTo(*from));
            QTest::keyClick(focused(), Qt::Key_Escape);
            QVERIFY(!window.isLoaded());
            QVERIFY(!window.window()->isVisible());
        }
        // And "とじる" by Enter.
        window.show();
        activate(window.window());
        QVERIFY(tabTo(window.closeButton));
        QTest::keyClick(focused(), Qt::Key_Return);
        QVERIFY(!window.isLoaded());
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        clickAdultButton();
        QCOMPARE(game.puzzle().phase(), Phase::ChoosingPicture);
        QCOMPARE(corner.albumChanges, 1);
        QVERIFY(corner.harness.messages.isEmpty());
    }

    // On an 800 x 600 screen at zoom 1 the window fits whole, and every
    // control lies inside it; at 1.8 it fits 1920 x 1080.
    void fitsTheScreen_data()
    {
        QTest::addColumn<double>("zoom");
        QTest::addColumn<QSize>("screen");
        QTest::newRow("1 on 800 x 600") << 1.0 << QSize(800, 600);
        QTest::newRow("1.8 on 1920 x 1080") << 1.8 << QSize(1920, 1080);
    }
    void fitsTheScreen()
    {
        QFETCH(double, zoom);
        QFETCH(QSize, screen);
        Corner corner({}, platform::Zoom(zoom));
        GrownUpsWindow &window = corner.open();
        QWidget *surface = window.window();
        QVERIFY2(surface->width() <= screen.width() && surface->height() <= screen.height(),
                 qPrintable(QStringLiteral("%1 x %2").arg(surface->width()).arg(surface->height())));
        const QList<QWidget *> controls = surface->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
        QVERIFY(controls.size() >= 8);
        for (QWidget *control : controls)
            if (!control->isWindow())
                QVERIFY2(surface->rect().contains(control->geometry()),
                         qPrintable(QString::fromLatin1(control->metaObject()->className()) + " " + control->accessibleName()));
    }

    // Every caption and line of the corner, in every language, at zoom 1
    // and 1.8: inside its control, and never shrunk below 85% of the
    // design's size; the pictures' names inside their tiles. Looked at
    // empty, with a broken picture picked, and while photos are read.
    void textsFitInEveryLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<double>("zoom");
        for (const QString &language : QStringList{QString(), "en", "de", "fr", "es", "zh_CN"})
            for (const double zoom : {1.0, 1.8})
                QTest::newRow(qPrintable((language.isEmpty() ? QStringLiteral("ja") : language) + " at "
                                         + QString::number(zoom)))
                    << language << zoom;
    }
    void textsFitInEveryLanguage()
    {
        QFETCH(QString, language);
        QFETCH(double, zoom);
        QVERIFY(language::install(language));
        QStringList wrong;
        int looks = 0;
        const auto look = [&](GrownUpsWindow &window, const QString &state) {
            ++looks;
            QWidget *surface = window.window();
            for (QPushButton *button : surface->findChildren<QPushButton *>()) {
                QStyleOptionButton option;
                option.initFrom(button);
                const int room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).width()
                                 - 2 * button->style()->pixelMetric(QStyle::PM_ButtonMargin, &option, button);
                const int wide = QFontMetrics(button->font()).horizontalAdvance(button->text());
                const int design = platform::toQFont({{}, 14.25}, platform::Zoom(zoom)).pixelSize();
                if (wide > room || button->font().pixelSize() < 0.85 * design)
                    wrong << QStringLiteral("%1: '%2' %3 px at %4 px in %5").arg(state, button->text()).arg(wide)
                                 .arg(button->font().pixelSize()).arg(room);
            }
            for (QLabel *label : surface->findChildren<QLabel *>()) {
                if (label->text().isEmpty())
                    continue;
                const int wide = QFontMetrics(label->font()).horizontalAdvance(label->text());
                const QFont design = label == window.titleLabel.widget() ? platform::toQFont({{}, 18}, platform::Zoom(zoom))
                                                                                  : platform::toQFont({{}, 12}, platform::Zoom(zoom));
                if (wide > label->contentsRect().width() || label->font().pixelSize() < 0.85 * design.pixelSize())
                    wrong << QStringLiteral("%1: '%2' %3 px at %4 px in %5").arg(state, label->text()).arg(wide)
                                 .arg(label->font().pixelSize()).arg(label->contentsRect().width());
            }
            QListWidget *list = listOf(window);
            for (int i = 0; i < list->count(); ++i) {
                const int wide = QFontMetrics(list->font()).horizontalAdvance(list->item(i)->text());
                if (wide > list->gridSize().width() * 9 / 10)
                    wrong << QStringLiteral("%1: '%2' %3 px in a tile %4 px wide").arg(state, list->item(i)->text())
                                 .arg(wide).arg(list->gridSize().width());
            }
        };
        {
            Corner empty({}, platform::Zoom(zoom));
            look(empty.open(), QStringLiteral("empty"));
        }
        // One corner at a time: each has its own answers to messages.
        Corner corner(m_fullAlbum.path(), platform::Zoom(zoom));
        // Looked at while a photo is read: the note counts them.
        GrownUpsWindow &window = corner.open();
        QString readingNote;
        QTimer::singleShot(0, [&] {
            readingNote = window.noteLabel.text();
            look(window, QStringLiteral("reading"));
        });
        window.addPhotos(QStringList{corner.photo("tiny.png", Qt::gray, {100, 100})});
        QTRY_VERIFY_WITH_TIMEOUT(!window.isAdding(), 20000);
        QVERIFY(!readingNote.isEmpty());
        QCOMPARE(corner.album.pictures().size(), 60);
        corner.clickPicture(0);
        QVERIFY(!window.noteLabel.text().isEmpty());
        look(window, QStringLiteral("a broken picture picked, full"));
        // The line a half-done puzzle not kept leaves, with the system's
        // own words for why.
        window.sayHalfDoneNotKept(QStringLiteral("No space left on device"));
        look(window, QStringLiteral("a half-done puzzle not kept"));
        QCOMPARE(looks, 4);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TestGrownUps)
#include "tst_grownups.moc"
