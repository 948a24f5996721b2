// A family's own photos as puzzles: how they come in (dropped on the game,
// named on the command line of a second start, from the grown-ups' corner
// held open), how they are offered in both modes beside the seven, pages of
// thumbnails that all fit the design's screen, and play that never changes
// the level.
#include "support/WindowOpen.h"
#include "support/Harness.h"
#include "support/LoadedPieces.h"
#include "support/Pieces.h"
#include "support/PhotoFixtures.h"
#include "platform/Forms.h"
#include "platform/InputGate.h"
#include "platform/Runtime.h"
#include "platform/SingleInstance.h"
#include "platform/Zoom.h"
#include "program/Program.h"
#include "windows/GrownUpsGate.h"
#include "windows/GrownUpsWindow.h"
#include "windows/SplashWindow.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QMimeData>
#include <QRegularExpression>
#include <QPainter>
#include <QProcess>
#include <QUrl>
#include <QtTest>

using namespace platform;

namespace {

const QString GameProgram = QStringLiteral(TANAPIKO_BINARY_DIR "/tanapiko");

// A photo of its own: a colour of its own, and a mark in its top left
// quarter, at least the board's size.
QString writePhoto(const QString &folder, int number, QSize size = {640, 480})
{
    QImage photo(size, QImage::Format_RGB32);
    photo.fill(QColor::fromHsv((number * 47) % 360, 200, 220));
    QPainter(&photo).fillRect(QRect(QPoint(0, 0), size / 4), Qt::black);
    const QString path = QDir(folder).filePath(QStringLiteral("photo-%1.jpg").arg(number));
    photo.save(path, "JPEG", 90);
    return path;
}

// The family's album as the game keeps it, beside the progress file.
album::FamilyAlbum albumOf(Harness &harness)
{
    return album::FamilyAlbum(harness.files().familyPicturesFolder());
}

// `count` photos put in the album before the game opens.
void storePhotos(Harness &harness, int count)
{
    QTemporaryDir photos;
    album::FamilyAlbum album = albumOf(harness);
    for (int n = 1; n <= count; ++n)
        QCOMPARE(album.add(writePhoto(photos.path(), n)).outcome, album::AddResult::Added);
}

// The question after the corner's button, answered as a grown-up reads it.
void answerGrownUpQuestion(GameWindow &game)
{
    GrownUpsGate &gate = *game.grownUpsGate();
    for (const QChar digit : QString::number(gate.question().answer()))
        QTest::mouseClick(gate.padKey(digit.digitValue()).widget(), Qt::LeftButton);
    QVERIFY(!gate.isLoaded());
}

// Files dropped on the game window, as a file manager drops them.
void dropFiles(GameWindow &game, const QStringList &paths)
{
    QMimeData data;
    QList<QUrl> urls;
    for (const QString &path : paths)
        urls << QUrl::fromLocalFile(path);
    data.setUrls(urls);
    QWidget *window = game.window();
    const QPoint at = window->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window, &drop);
}

// The family thumbnails on show, by slot.
QList<int> visibleFamilySlots(GameWindow &game)
{
    QList<int> shownSlots;
    for (int slot = 1; slot <= 7; ++slot)
        if (game.familyThumbnails[slot].isVisible())
            shownSlots << slot;
    return shownSlots;
}

QList<int> visibleThumbnails(GameWindow &game)
{
    QList<int> shown;
    for (int n = 1; n <= 7; ++n)
        if (game.thumbnails[n].isVisible())
            shown << n;
    return shown;
}

// A camera's photo, large enough that reading it takes a while; `number`
// makes it a photo of its own (the album keeps the same photo once).
QString writeCameraPhoto(const QString &folder, int number)
{
    const QString path = QDir(folder).filePath(QStringLiteral("camera-%1.jpg").arg(number));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write(photos::cameraJpeg(QSize(3000 + 16 * number, 2250), photos::Exif{1, "Camera", "Model", true}));
    return path;
}

// A person in front of the game who answers every message box the moment
// it shows, with Return on the button that has the focus.
class BoxAnswerer {
public:
    BoxAnswerer()
    {
        m_look.callOnTimeout([this] { answer(); });
        m_look.start(20);
    }
    QStringList texts;      // of every box, in order
    int closedByReturn = 0; // of them
    int stuck = 0;          // boxes Return did not close

private:
    void answer()
    {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QWidget *focus = QApplication::focusWidget();
        if (!box || !box->isVisible() || !focus || !box->isAncestorOf(focus))
            return;
        texts << box->text();
        QTest::keyClick(focus, Qt::Key_Return);
        if (box->isVisible()) {
            ++stuck;
            box->done(0);
        } else {
            ++closedByReturn;
        }
    }
    QTimer m_look;
};

// The photos each message says came in, added up.
int photosAddedIn(const QStringList &messages)
{
    const QRegularExpression added(QStringLiteral("くわえた しゃしん: (\\d+) まい"));
    int total = 0;
    for (const QString &message : messages)
        total += added.match(message).captured(1).toInt();
    return total;
}

} // namespace

class TestFamily : public QObject {
    Q_OBJECT

private slots:
    // The family's pictures come after the seven, in both modes from the
    // first run: the child's mode opens at level 0 once there is one, and
    // offers only the family's until the first of the seven is cleared.
    // Every one is reached by turning pages, on the design's 800 x 600.
    void offeredInBothModes_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("child");
        QTest::addColumn<int>("family");
        QTest::addColumn<QList<int>>("seven"); // the seven's thumbnails on the first page
        QTest::addColumn<int>("pages");
        QTest::newRow("adult, level 0, one of ours") << 0 << false << 1 << QList<int>{1} << 2;
        QTest::newRow("child, level 0, one of ours") << 0 << true << 1 << QList<int>{} << 1;
        QTest::newRow("child, level 0, nine of ours") << 0 << true << 9 << QList<int>{} << 2;
        QTest::newRow("child, level 2, nine of ours") << 2 << true << 9 << QList<int>{1, 2} << 3;
        QTest::newRow("adult, level 7, fifteen of ours") << 7 << false << 15 << QList<int>{1, 2, 3, 4, 5, 6, 7} << 4;
    }
    void offeredInBothModes()
    {
        QFETCH(int, level);
        QFETCH(bool, child);
        QFETCH(int, family);
        QFETCH(QList<int>, seven);
        QFETCH(int, pages);
        Harness harness(800, 600);
        if (level > 0)
            harness.writeProgress(QByteArray::number(level) + "\r\n");
        storePhotos(harness, family);
        GameWindow &game = harness.openGame();
        QVERIFY(game.childButton.isEnabled());
        QTest::mouseClick((child ? game.childButton : game.adultButton).widget(), Qt::LeftButton);

        // Page by page: the seven first where the mode offers any, then
        // the family's, seven to a page, and round again.
        QList<int> offered;
        QSet<int> familySeen;
        for (int page = 0; page < pages; ++page) {
            if (page > 0) {
                QVERIFY(game.pageButton.isVisible());
                QTest::mouseClick(game.pageButton.widget(), Qt::LeftButton);
            }
            const QList<int> shownSlots = visibleFamilySlots(game);
            if (page == 0 && !seven.isEmpty()) {
                QCOMPARE(visibleThumbnails(game), seven);
                QVERIFY(shownSlots.isEmpty());
                continue;
            }
            QVERIFY(visibleThumbnails(game).isEmpty());
            QVERIFY(!shownSlots.isEmpty());
            for (const int slot : shownSlots) {
                const QString name = game.familyThumbnails[slot].accessibleName();
                QVERIFY(!familySeen.contains(name.section(QLatin1Char(' '), -1).toInt()));
                familySeen << name.section(QLatin1Char(' '), -1).toInt();
                // Nothing of the game window covers it, nor it anything.
                const QRect at = game.familyThumbnails[slot].widget()->geometry();
                QVERIFY(game.window()->rect().contains(at));
                for (const Control *other : {static_cast<const Control *>(&game.soundButton),
                                             static_cast<const Control *>(&game.pageButton),
                                             static_cast<const Control *>(&game.adultButton)})
                    QVERIFY(!at.intersects(other->widget()->geometry()));
            }
        }
        QCOMPARE(familySeen.size(), family);
        QCOMPARE(pages > 1, game.pageButton.isVisible());
        if (pages > 1) {
            QTest::mouseClick(game.pageButton.widget(), Qt::LeftButton); // round again
            QCOMPARE(visibleThumbnails(game), seven);
        }
        const QRect pageAt = game.pageButton.widget()->geometry();
        QVERIFY(game.window()->rect().contains(pageAt));
        QVERIFY(!pageAt.intersects(game.soundButton.widget()->geometry()));
        QVERIFY(harness.messages.isEmpty());
    }

    // A family picture played in either mode: the adult's clock of the
    // level, the child's without one, the result and the celebration, and
    // never a change of level or of re.ken, even at the highest level.
    void playNeverChangesTheLevel_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("child");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("firstTick");
        QTest::newRow("adult, level 0") << 0 << false << "クリア！" << "110";
        QTest::newRow("adult, level 6") << 6 << false << "クリア！" << "50";
        QTest::newRow("adult, level 7") << 7 << false << "クリア！" << "1";
        QTest::newRow("child, level 0") << 0 << true << "できた！" << "0";
    }
    void playNeverChangesTheLevel()
    {
        QFETCH(int, level);
        QFETCH(bool, child);
        QFETCH(QString, result);
        QFETCH(QString, firstTick);
        Harness harness;
        if (level > 0)
            harness.writeProgress(QByteArray::number(level) + "\r\n");
        const QByteArray before = harness.readProgress();
        const QDateTime written = QFileInfo(harness.progressFile()).lastModified();
        storePhotos(harness, 2);
        GameWindow &game = harness.openGame();
        child ? game.chooseChildMode() : game.chooseAdultMode();
        if (!game.familyThumbnails[1].isVisible())
            game.turnPage();
        QTest::mouseClick(game.familyThumbnails[1].widget(), Qt::LeftButton);
        QCOMPARE(loadedPieces(game), child ? 9 : 25);
        QCOMPARE(game.puzzle().chosenPicture(), PictureId::ofFamily(albumOf(harness).pictures().first()));
        game.start(TestSeed);
        game.clockTimer.tickForTest();
        QCOMPARE(game.clockLabel.text(), firstTick);
        finishPuzzle(game);

        QVERIFY2(game.resultLabel.text().startsWith(result), qPrintable(game.resultLabel.text()));
        QVERIFY(game.clockLabel.text() != QStringLiteral("レベルUP"));
        QVERIFY(game.celebration.isPlaying());
        QCOMPARE(int(game.puzzle().level()), level);
        QCOMPARE(harness.readProgress(), before);
        if (level > 0)
            QCOMPARE(QFileInfo(harness.progressFile()).lastModified(), written);
        QTest::mouseClick(game.restartButton.widget(), Qt::LeftButton);
        QCOMPARE(int(game.puzzle().level()), level);
        QVERIFY(harness.messages.isEmpty());
    }

    // The pieces, the preview and the thumbnail show the same square, and
    // at a larger zoom the pieces come from the sharper copies.
    void piecesPreviewAndThumbnailAgree()
    {
        Harness harness(1440, 1080);
        storePhotos(harness, 1);
        GameWindow &game = harness.openGame(Zoom(1.8));
        game.chooseAdultMode();
        game.turnPage();
        QTest::mouseClick(game.familyThumbnails[1].widget(), Qt::LeftButton);
        QCOMPARE(QSize(game.preview.picture().pixelWidth(), game.preview.picture().pixelHeight()), QSize(378, 378));
        const PictureBox::Painting &cell = game.pieces[1].paintings().front();
        const Picture::Pixels pixels = cell.source.pixelsFor(QRectF(0, 0, 75.6, 75.6), 1.8);
        QVERIFY2(pixels.image.width() >= 2 * 76, "the first piece is not drawn from a sharper copy");
        // The photo's dark top left quarter lies in the first piece, as on
        // the thumbnail: the same square, the same way up.
        const QImage first = cell.source.scaledTo(QSize(378, 378));
        QVERIFY(qGray(first.pixel(20, 20)) < 40);
        QVERIFY(qGray(first.pixel(300, 300)) > 80);
        const QImage thumbnail = game.familyThumbnails[1].picture().image();
        QVERIFY(qGray(thumbnail.pixel(thumbnail.width() / 16, thumbnail.height() / 16)) < 40);
    }

    // Photos dropped on the game window are added, and the grown-ups'
    // corner opens to show them; a file that is no picture is named in the
    // message with why, and adds nothing.
    void droppedPhotosAreAdded()
    {
        Harness harness;
        GameWindow &game = harness.openGame();
        QTemporaryDir photos;
        const QString good = writePhoto(photos.path(), 1);
        const QString other = writePhoto(photos.path(), 2);
        const QString text = QDir(photos.path()).filePath(QStringLiteral("note.jpg"));
        QFile file(text);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not a photo\n");
        file.close();

        game.chooseAdultMode();
        dropFiles(game, {good, text, other});
        QTRY_VERIFY_WITH_TIMEOUT(game.grownUpsCorner() && !game.grownUpsCorner()->isAdding(), 20000);
        QCOMPARE(albumOf(harness).pictures().size(), 2);
        QCOMPARE(game.puzzle().familyPictures(), 2);
        // Said in a box over the game: the corner opens only to its question.
        QVERIFY(!game.grownUpsCorner()->isLoaded());
        QCOMPARE(game.grownUpsCorner()->shownPictures(), albumOf(harness).pictures());
        QCOMPARE(harness.messages.size(), 1);
        QVERIFY2(harness.messages[0].contains(QStringLiteral("note.jpg")), qPrintable(harness.messages[0]));
        QVERIFY(!harness.messages[0].contains(QStringLiteral("photo-1.jpg")));
        // Offered at once, while a picture is chosen.
        QVERIFY(game.pageButton.isVisible());

        // Kept for the next run.
        GameWindow &again = harness.openGame();
        QCOMPARE(again.puzzle().familyPictures(), 2);
        QVERIFY(again.childButton.isEnabled());
    }

    // A file that is no photo, handed over while a child plays: the box
    // says why, and after its OK the game is as it was, no corner open
    // where a photo could be removed without the grown-ups' question.
    void refusedHandOverOpensNothing()
    {
        Harness harness;
        harness.writeProgress("1\r\n");
        storePhotos(harness, 1);
        GameWindow &game = harness.openGame();
        layOut(game, true, 1);
        game.start(TestSeed);
        QTemporaryDir files;
        const QString notes = QDir(files.path()).filePath(QStringLiteral("notes.txt"));
        QFile file(notes);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("milk, bread\n");
        file.close();
        game.addFamilyPhotos({notes});
        QTRY_VERIFY_WITH_TIMEOUT(harness.messages.size() == 1, 20000);
        QVERIFY2(harness.messages[0].contains(QStringLiteral("notes.txt")), qPrintable(harness.messages[0]));
        QVERIFY(!game.grownUpsCorner()->isAdding());
        QVERIFY(!game.grownUpsCorner()->isLoaded());
        QVERIFY(!game.grownUpsGate() || !game.grownUpsGate()->isLoaded());
        QCOMPARE(game.puzzle().phase(), Phase::Playing);
        QVERIFY(!game.puzzle().paused());
        QCOMPARE(albumOf(harness).pictures().size(), 1);
    }

    // A second start with photos on its command line, from another folder
    // and with relative names, hands them to the running game, which adds
    // them; the second start ends at once with status 0.
    void secondStartHandsPhotosOver()
    {
        Harness harness;
        SingleInstance instance(QStringLiteral("tanapiko"));
        QVERIFY(!instance.anotherIsRunning({}));
        Program program(harness.files(), platform::Zoom());
        instance.listen([&program](const SingleInstance::Request &asked) { program.handOverPhotos(asked.files); });
        program.start();
        SplashWindow *splash = program.splash();
        QVERIFY(splash);
        QTest::keyClick(splash->window(), Qt::Key_Space);
        QTRY_VERIFY(windowOpen(program.game()));
        GameWindow &game = *program.game();

        QTemporaryDir photos;
        writePhoto(photos.path(), 1);
        writePhoto(photos.path(), 2);
        QProcess second;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        second.setProcessEnvironment(environment);
        second.setWorkingDirectory(photos.path());
        second.start(GameProgram, {QStringLiteral("photo-1.jpg"), QStringLiteral("./photo-2.jpg")});
        QTRY_COMPARE_WITH_TIMEOUT(second.state(), QProcess::NotRunning, 20000);
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        QCOMPARE(second.readAllStandardError(), QByteArray());

        QTRY_COMPARE(game.puzzle().familyPictures(), 2);
        QCOMPARE(albumOf(harness).pictures().size(), 2);
        QVERIFY(!game.grownUpsCorner()->isLoaded());
    }

    // Hand-overs that overlap, as when photos are opened in a file manager
    // one after another, or many at once: each add runs to its end and its
    // message, what comes meanwhile waits and goes in after it, in order.
    // Every photo handed over is kept once and shown; every message closes
    // with Return the moment it shows, and the game takes a click after.
    void overlappingHandOversAddEveryPhotoOnce_data()
    {
        QTest::addColumn<int>("atStart");   // photos on the game's own command line
        QTest::addColumn<int>("starts");    // later starts, one photo each
        QTest::addColumn<bool>("duringAdd"); // the later ones only once an add is under way
        QTest::newRow("two, the second while the first is read") << 0 << 2 << true;
        QTest::newRow("three at start, one handed over meanwhile") << 3 << 1 << true;
        QTest::newRow("twelve at once") << 0 << 12 << false;
    }
    void overlappingHandOversAddEveryPhotoOnce()
    {
        QFETCH(int, atStart);
        QFETCH(int, starts);
        QFETCH(bool, duringAdd);
        Harness harness;
        testing::setMessageBoxHandler({}); // real boxes, answered by a person
        QTemporaryDir photos;
        QStringList paths;
        for (int n = 0; n < atStart + starts; ++n)
            paths << writeCameraPhoto(photos.path(), n);
        QVERIFY(!paths.contains(QString()));

        SingleInstance instance(QStringLiteral("tanapiko"));
        QVERIFY(!instance.anotherIsRunning({}));
        int whileAdding = 0; // hand-overs that came while an add was under way
        Program program(harness.files(), platform::Zoom());
        instance.listen([&whileAdding, &program](const SingleInstance::Request &asked) {
            const GameWindow *game = program.game();
            whileAdding += game && game->grownUpsCorner() && game->grownUpsCorner()->isAdding();
            Forms::bringToFront(asked.activationToken);
            program.handOverPhotos(asked.files);
        });
        BoxAnswerer person;
        program.start(paths.mid(0, atStart));
        QTest::keyClick(program.splash()->window(), Qt::Key_Space);
        QTRY_VERIFY(windowOpen(program.game()));
        GameWindow &game = *program.game();
        if (atStart > 0)
            QTRY_VERIFY_WITH_TIMEOUT(game.grownUpsCorner() && game.grownUpsCorner()->isAdding(), 20000);

        std::vector<std::unique_ptr<QProcess>> later;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        for (int n = atStart; n < paths.size(); ++n) {
            if (duringAdd && n > 0)
                QTRY_VERIFY_WITH_TIMEOUT(game.grownUpsCorner() && game.grownUpsCorner()->isAdding(), 20000);
            later.push_back(std::make_unique<QProcess>());
            later.back()->setProcessEnvironment(environment);
            later.back()->start(GameProgram, {paths[n]});
            if (duringAdd)
                QTRY_COMPARE_WITH_TIMEOUT(later.back()->state(), QProcess::NotRunning, 20000);
        }
        for (const auto &start : later) {
            QTRY_COMPARE_WITH_TIMEOUT(start->state(), QProcess::NotRunning, 20000);
            QCOMPARE(start->exitCode(), 0);
            QCOMPARE(start->readAllStandardError(), QByteArray());
        }

        // The photos are slow enough to read that the hand-overs overlap.
        const int overlapping = !duringAdd ? 1 : atStart > 0 ? starts : starts - 1;
        QVERIFY2(whileAdding >= overlapping, qPrintable(QString::number(whileAdding)));
        QTRY_COMPARE_WITH_TIMEOUT(albumOf(harness).pictures().size(), paths.size(), 120000);
        GrownUpsWindow &corner = *game.grownUpsCorner();
        QTRY_VERIFY_WITH_TIMEOUT(!corner.isAdding(), 60000);
        QCOMPARE(photosAddedIn(person.texts), int(paths.size()));
        QCOMPARE(person.stuck, 0);
        QCOMPARE(person.closedByReturn, int(person.texts.size()));
        QCOMPARE(corner.shownPictures(), albumOf(harness).pictures());
        QCOMPARE(game.puzzle().familyPictures(), int(paths.size()));
        QVERIFY(inputGate().isOpen());
        QCOMPARE(QApplication::overrideCursor(), nullptr);

        // Nothing is left holding the game, nor opened over it: its windows take clicks.
        QVERIFY(!corner.isLoaded());
        QCOMPARE(game.puzzle().phase(), Phase::ChoosingMode);
        QTest::mouseClick(game.adultButton.widget(), Qt::LeftButton);
        QCOMPARE(game.puzzle().phase(), Phase::ChoosingPicture);
    }

    // Photos handed over while the game's start-up shows a box (its
    // progress file unreadable) wait for the box: the corner does not open
    // over it, nothing is read meanwhile; once it is closed they go in.
    void photosWaitForAStartUpBox()
    {
        Harness harness;
        harness.writeProgress("level three\n");
        QTemporaryDir photos;
        const QString photo = writePhoto(photos.path(), 1);
        bool cornerOverTheBox = true;
        int readMeanwhile = -1;
        testing::setMessageBoxHandler([&](const QString &text) {
            harness.messages << text;
            if (harness.messages.size() > 1)
                return;
            GameWindow &game = harness.game();
            game.addFamilyPhotos({photo});
            // While the box is read, the game's events run.
            for (int round = 0; round < 3; ++round)
                QCoreApplication::processEvents();
            cornerOverTheBox = game.grownUpsCorner() && game.grownUpsCorner()->isLoaded();
            readMeanwhile = int(albumOf(harness).pictures().size());
        });
        GameWindow &game = harness.openGame();
        QCOMPARE(harness.messages.size(), 1);
        QVERIFY(harness.messages[0].startsWith(QStringLiteral("読込エラーです。")));
        QVERIFY(!cornerOverTheBox);
        QCOMPARE(readMeanwhile, 0);
        QTRY_VERIFY_WITH_TIMEOUT(game.grownUpsCorner() && !game.grownUpsCorner()->isAdding(), 20000);
        QVERIFY(!game.grownUpsCorner()->isLoaded());
        QCOMPARE(albumOf(harness).pictures().size(), 1);
        QCOMPARE(game.puzzle().familyPictures(), 1);
        QCOMPARE(harness.messages.size(), 2);
    }

    // The corner's button opens it only when held: a tap does nothing, by
    // mouse or by key, and holding it fills it until the grown-ups'
    // question comes, answered, the corner opens.
    void grownUpsButtonActsOnlyWhenHeld()
    {
        Harness harness;
        GameWindow &game = harness.openGame();
        QWidget *button = game.grownUpsButton.widget();
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(!game.grownUpsCorner());

        QTest::mousePress(button, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(game.grownUpsButton.fill() > 0.2, 5000);
        QVERIFY(!game.grownUpsCorner());
        QTest::mouseRelease(button, Qt::LeftButton);
        QCOMPARE(game.grownUpsButton.fill(), 0.0);
        QVERIFY(!game.grownUpsCorner());

        QTest::mousePress(button, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(game.grownUpsGate() && game.grownUpsGate()->isLoaded(), 10000);
        QTest::mouseRelease(button, Qt::LeftButton);
        answerGrownUpQuestion(game);
        QVERIFY(game.grownUpsCorner() && game.grownUpsCorner()->isLoaded());
        game.grownUpsCorner()->closeButton.clickForTest();
        QTRY_VERIFY(!game.grownUpsCorner()->isLoaded());

        // By key: Space held, not tapped.
        game.window()->activateWindow();
        QApplication::setActiveWindow(game.window());
        // The windows that stood over the game have handed the focus back.
        QVERIFY(QTest::qWaitForWindowActive(game.window()));
        button->setFocus(Qt::TabFocusReason);
        QTest::keyClick(button, Qt::Key_Space);
        QVERIFY(!game.grownUpsCorner()->isLoaded());
        QTest::keyPress(button, Qt::Key_Space);
        QTRY_VERIFY_WITH_TIMEOUT(game.grownUpsGate()->isLoaded(), 10000);
        QTest::keyRelease(button, Qt::Key_Space);
        answerGrownUpQuestion(game);
        QVERIFY(game.grownUpsCorner()->isLoaded());
    }

    // While the corner is open the game waits: the adult's clock stands.
    void clockStandsWhileTheCornerIsOpen()
    {
        Harness harness;
        GameWindow &game = harness.openGame();
        layOut(game, false, 1);
        game.start(TestSeed);
        game.clockTimer.tickForTest();
        QCOMPARE(game.clockLabel.text(), QStringLiteral("110"));
        game.openGrownUpsCorner();
        for (int tick = 0; tick < 5; ++tick)
            game.clockTimer.tickForTest();
        QCOMPARE(game.clockLabel.text(), QStringLiteral("110"));
        game.grownUpsCorner()->closeButton.clickForTest();
        QTRY_VERIFY(!game.grownUpsCorner()->isLoaded());
        game.clockTimer.tickForTest();
        QCOMPARE(game.clockLabel.text(), QStringLiteral("109"));
    }

    // A stored picture that turns unreadable later: choosing it says so,
    // names the file, and points to the corner where it can be removed.
    void unreadableStoredPictureSaysSo()
    {
        Harness harness;
        storePhotos(harness, 1);
        const QString stored = albumOf(harness).pictureFile(albumOf(harness).pictures().front());
        QFile file(stored);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("broken");
        file.close();
        GameWindow &game = harness.openGame();
        game.chooseChildMode();
        QTest::mouseClick(game.familyThumbnails[1].widget(), Qt::LeftButton);
        QCOMPARE(loadedPieces(game), 0);
        QCOMPARE(harness.messages.size(), 1);
        const QStringList lines = harness.messages[0].split(QLatin1Char('\n'));
        QCOMPARE(lines[0], QStringLiteral("絵のファイルを読み込めませんでした。"));
        QCOMPARE(lines[1], stored);
        QCOMPARE(lines.last(), QStringLiteral("おとなのコーナーで この絵をけせます。"));
        QCOMPARE(harness.ends, 0);
    }
};

QTEST_MAIN(TestFamily)
#include "tst_family.moc"
