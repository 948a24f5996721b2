// The child's puzzle as a grown-up sets it in the corner: each press kept
// at once and played by the next child's puzzle, by mouse and by keys,
// and every text readable in every language.
#include "support/Harness.h"
#include "windows/ChildPuzzleWindow.h"
#include "windows/GrownUpsWindow.h"
#include "program/Language.h"
#include "platform/Zoom.h"
#include "progress/PlayerChoices.h"
#include "game/ChildPuzzleRules.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

using namespace platform;

namespace {
ChildPuzzleWindow &openSettings(GameWindow &game)
{
    game.openGrownUpsCorner();
    game.grownUpsCorner()->childPuzzleButton.clickForTest();
    ChildPuzzleWindow *settings = game.childPuzzleSettings();
    if (!settings)
        qFatal("the corner's puzzle button opened nothing");
    return *settings;
}

progress::ChildPuzzleChoice kept()
{
    return PlayerChoices().childPuzzle(rules::childPuzzle::sizes);
}

// The settings where nothing can be written, as on a full disk: the
// folder they go in is a file. Back where they were once it goes.
class SettingsUnwritable {
public:
    SettingsUnwritable()
    {
        QFile blocker(m_folder.filePath(QStringLiteral("settings")));
        if (!blocker.open(QIODevice::WriteOnly))
            qFatal("no file to block the settings with");
        for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
            QSettings::setPath(format, QSettings::UserScope, blocker.fileName());
    }
    ~SettingsUnwritable()
    {
        for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
            QSettings::setPath(format, QSettings::UserScope, qEnvironmentVariable("XDG_CONFIG_HOME"));
    }

private:
    QTemporaryDir m_folder;
};
} // namespace

class TestChildPuzzleWindow : public QObject {
    Q_OBJECT

private slots:
    // The settings named as the game names them: without a name, no write
    // of them would ever be kept.
    void initTestCase()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("tanapiko"));
        QCoreApplication::setApplicationName(QStringLiteral("tanapiko"));
    }
    void init()
    {
        QSettings().clear();
        language::install(QString()); // the game's own Japanese
    }

    // Fewer and more pieces, squares or jigsaw, the guide: kept as pressed,
    // and the next child's puzzle takes them.
    void pressesAreKeptAndPlayed()
    {
        Harness h;
        h.writeProgress("1\r\n");
        GameWindow &game = h.openGame();
        ChildPuzzleWindow &settings = openSettings(game);
        QVERIFY(settings.isLoaded());
        QCOMPARE(settings.piecesValue.text(), QStringLiteral("9 こ"));
        QVERIFY(!settings.smallerButton.isEnabled()); // not growing
        settings.fewerButton.clickForTest();
        QCOMPARE(settings.piecesValue.text(), QStringLiteral("4 こ"));
        QVERIFY(!settings.fewerButton.isEnabled()); // the smallest
        for (int k = 0; k < 12; ++k)
            if (settings.moreButton.isEnabled())
                settings.moreButton.clickForTest();
        QCOMPARE(settings.piecesValue.text(), QStringLiteral("100 こ"));
        QCOMPARE(kept().grid, 10);
        settings.shapeButton.clickForTest();
        QCOMPARE(kept().shape, PieceShape::Jigsaw);
        settings.guideButton.clickForTest();
        QVERIFY(kept().guide);
        settings.unload();
        game.grownUpsCorner()->unload();

        game.chooseChildMode();
        game.choosePicture(1);
        QCOMPARE(game.puzzle().pieceCount(), 100);
        QCOMPARE(game.puzzle().outlines().shape(), PieceShape::Jigsaw);
        QVERIFY(game.pieces.exists(100));
    }

    // Growing by itself: where it stands, the largest size, and back to
    // the start; the size buttons rest meanwhile.
    void growing()
    {
        Harness h;
        GameWindow &game = h.openGame();
        ChildPuzzleWindow &settings = openSettings(game);
        settings.growsButton.clickForTest();
        QVERIFY(kept().grows);
        QVERIFY(!settings.fewerButton.isEnabled() && !settings.moreButton.isEnabled());
        QVERIFY(settings.growthLabel.text().contains(QStringLiteral("4 こ")));
        QCOMPARE(settings.largestValue.text(), QStringLiteral("25 こ"));
        settings.smallerButton.clickForTest();
        QCOMPARE(kept().growth.largest, 4);
        settings.backButton.clickForTest();
        QCOMPARE(kept().growth.grid, 2);
        QCOMPARE(kept().growth.finishedInARow, 0);
    }

    // By keys alone: Tab goes from control to control, Space presses,
    // Escape closes.
    void byKeys()
    {
        Harness h;
        GameWindow &game = h.openGame();
        ChildPuzzleWindow &settings = openSettings(game);
        QApplication::setActiveWindow(settings.window());
        settings.moreButton.setFocus();
        QTRY_VERIFY(settings.moreButton.hasFocus());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QCOMPARE(kept().grid, 5);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QVERIFY(settings.fewerButton.hasFocus());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QCOMPARE(kept().grid, 4);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(settings.growsButton.hasFocus());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QVERIFY(kept().grows);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!settings.isLoaded());
    }

    // A press the disk does not keep is said in the window, in the game's
    // words, and holds for this run; the next one kept clears the line.
    void notKeptIsSaid()
    {
        Harness h;
        h.writeProgress("1\r\n");
        GameWindow &game = h.openGame();
        ChildPuzzleWindow &settings = openSettings(game);
        QCOMPARE(settings.notKeptLabel.text(), QString());
        {
            const SettingsUnwritable full;
            settings.moreButton.clickForTest();
            QCOMPARE(settings.notKeptLabel.text(), QStringLiteral("この せっていは ほぞん できませんでした。"));
            QCOMPARE(settings.piecesValue.text(), QStringLiteral("16 こ"));
        }
        QVERIFY(h.messages.isEmpty());
        QCOMPARE(kept().grid, 3);
        settings.unload();
        game.grownUpsCorner()->unload();
        game.chooseChildMode();
        game.choosePicture(1);
        QCOMPARE(game.puzzle().pieceCount(), 16);

        ChildPuzzleWindow &again = openSettings(game);
        QCOMPARE(again.notKeptLabel.text(), QStringLiteral("この せっていは ほぞん できませんでした。"));
        again.moreButton.clickForTest();
        QCOMPARE(again.notKeptLabel.text(), QString());
        QCOMPARE(kept().grid, 5);
    }

    // Every text fits its control, in every language, at the zooms of a
    // small and a large screen.
    void textsFit_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<double>("zoom");
        for (const char *code : {"", "en", "de", "fr", "es", "zh_CN"})
            for (const double zoom : {0.8, 1.0, 1.8})
                QTest::addRow("%s at %g", *code ? code : "ja", zoom) << QString::fromLatin1(code) << zoom;
    }
    void textsFit()
    {
        QFETCH(QString, language);
        QFETCH(double, zoom);
        QVERIFY(language::install(language));
        Harness h;
        GameWindow &game = h.openGame(platform::Zoom(zoom));
        ChildPuzzleWindow &settings = openSettings(game);
        QStringList wrong;
        const SettingsUnwritable full; // and the line that says so
        for (int state = 0; state < 2; ++state) {
            for (QPushButton *button : settings.window()->findChildren<QPushButton *>()) {
                const int wide = QFontMetrics(button->font()).horizontalAdvance(button->text());
                if (wide > button->width() - 6)
                    wrong << QStringLiteral("'%1' %2 px in %3").arg(button->text()).arg(wide).arg(button->width());
            }
            for (QLabel *label : settings.window()->findChildren<QLabel *>()) {
                const int wide = QFontMetrics(label->font()).horizontalAdvance(label->text());
                if (!label->text().isEmpty() && (wide > label->contentsRect().width() || label->font().pixelSize() < 8))
                    wrong << QStringLiteral("'%1' %2 px in %3").arg(label->text()).arg(wide)
                                 .arg(label->contentsRect().width());
            }
            settings.growsButton.clickForTest(); // and with the growing puzzle's texts
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TestChildPuzzleWindow)
#include "tst_childpuzzlewindow.moc"
