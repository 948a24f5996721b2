#pragma once
// A game without a person in front of it: message boxes are collected
// instead of shown, the program's end is noted instead of taken, the
// program folder is a fresh temporary folder with the puzzle pictures.
#include "game/Module1.h"
#include "game/Playgamen.h"

#include <QStringList>
#include <QTemporaryDir>
#include <memory>

class Harness {
public:
    // screen: the pixels of the pretended screen.
    explicit Harness(int screenWidth = 1024, int screenHeight = 768, bool withPictures = true);
    ~Harness();

    QString folder() const { return m_folder.path(); }
    QString progressFile() const { return m_folder.filePath(QStringLiteral("re.ken")); }
    void writeProgress(const QByteArray &content) const;
    QByteArray readProgress() const;

    // The game window, loaded and shown, as the splash window opens it.
    playgamen &openGame();
    playgamen &game() { return *m_game; }

    QStringList messages; // every message box, in order
    int ends = 0;         // how often the program would have ended

private:
    QTemporaryDir m_folder;
    std::unique_ptr<playgamen> m_game;
};

QString sourcePath(const QString &relative);

// The game window's own variables, for the tests' eyes only.
class PlaygamenProbe {
public:
    explicit PlaygamenProbe(playgamen &game) : g(game) {}
    platform::Integer &rowEnd() { return g.rowEnd; }
    platform::Integer &timeCount() { return g.timeCount; }
    platform::Integer &pieceLocked(int i) { return g.pieceLocked(i); }
    platform::Integer &placedCount() { return g.placedCount; }
    platform::Integer &dragging() { return g.dragging; }
    platform::Integer &childMode() { return g.childMode; }
    platform::Integer &pickArmed() { return g.pickArmed; }
    platform::Integer &pictureNo() { return g.pictureNo; }
    platform::Single &grabX() { return g.grabX; }
    platform::Single &grabY() { return g.grabY; }
    platform::Integer &pieceTotal() { return g.pieceTotal; }

private:
    playgamen &g;
};
