#pragma once
// A game without a person in front of it: message boxes are collected
// instead of shown, the program's end is noted instead of taken, the
// program folder is a fresh temporary folder with the puzzle pictures.
#include "windows/GameWindow.h"

#include <QStringList>
#include <QTemporaryDir>
#include <memory>

class Harness {
public:
    // screen: the pixels of the pretended screen.
    explicit Harness(int screenWidth = 1024, int screenHeight = 768, bool withPictures = true);
    ~Harness();

    QString folder() const { return m_folder.path(); }
    // The game's files, with the temporary folder as the program's, or
    // another folder from now on.
    progress::GameFiles files() const;
    void useProgramFolder(const QString &folder) { m_programFolder = folder; }
    QString progressFile() const { return m_folder.filePath(QStringLiteral("re.ken")); }
    void writeProgress(const QByteArray &content) const;
    QByteArray readProgress() const;

    // The game window, loaded and shown at `zoom`, as the splash window opens it.
    GameWindow &openGame(platform::Zoom zoom = platform::Zoom());
    GameWindow &game() { return *m_game; }

    QStringList messages; // every message box, in order
    int ends = 0;         // how often the program would have ended

private:
    QTemporaryDir m_folder;
    QString m_programFolder;
    std::unique_ptr<GameWindow> m_game;
};

QString sourcePath(const QString &relative);
