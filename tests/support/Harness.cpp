/*
 * Stands in for the program's surroundings during a test: the constructor points the message box,
 * program end and screen size hooks at this object and copies the puzzle pictures into the
 * temporary folder. The destructor destroys the game window first, then clears the hooks. The
 * progress helpers read and write re.ken in that folder.
 */
#include "Harness.h"
#include "platform/Fonts.h"
#include "platform/Runtime.h"

#include <QDir>
#include <QFile>
#include <QtTest>

QString sourcePath(const QString &relative)
{
    return QDir(QStringLiteral(TANAPIKO_SOURCE_DIR)).filePath(relative);
}

Harness::Harness(int screenWidth, int screenHeight, bool withPictures)
{
    platform::installFontSubstitutes();
    // Both handlers capture this, so the destructor must clear them before the harness goes away.
    platform::testing::setMessageBoxHandler([this](const QString &text) { messages << text; });
    platform::testing::setEndHandler([this] { ++ends; });
    platform::testing::setScreenPixels(screenWidth, screenHeight);
    // Copies 1.jpg to 7.jpg from assets/pictures.
    if (withPictures)
        for (int n = 1; n <= 7; ++n)
            QFile::copy(sourcePath(QStringLiteral("assets/pictures/%1.jpg").arg(n)),
                        m_folder.filePath(QStringLiteral("%1.jpg").arg(n)));
}

progress::GameFiles Harness::files() const
{
    // An empty m_programFolder means the temporary folder, given with native separators.
    return progress::GameFiles(m_programFolder.isEmpty() ? QDir::toNativeSeparators(m_folder.path()) : m_programFolder);
}

Harness::~Harness()
{
    // The window goes first, while the handlers still point at this harness.
    m_game.reset();
    platform::testing::setMessageBoxHandler({});
    platform::testing::setEndHandler({});
    platform::testing::setScreenPixels(0, 0);
}

void Harness::writeProgress(const QByteArray &content) const
{
    QFile file(progressFile());
    // On failure QVERIFY fails the test and returns, so nothing is written.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

QByteArray Harness::readProgress() const
{
    QFile file(progressFile());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

GameWindow &Harness::openGame(platform::Zoom zoom)
{
    // Replaces any earlier window, which is destroyed.
    m_game = std::make_unique<GameWindow>(files(), zoom);
    m_game->show();
    return *m_game;
}
