#pragma once
// Where the game's files lie. The pictures and the plug-ins are beside the
// program; the progress file too when the program's folder can be written
// (a build tree, a portable copy), otherwise in the user's own data folder
// (a copy installed for the whole system); the family's pictures and the
// half-done puzzles beside the progress file.
//
// One is made as the program starts, from its own folder, and handed to
// whoever reads or writes a file; a test makes one for a folder of its own.
#include <QString>

namespace progress {

class GameFiles {
public:
    // `programFolder` without a trailing separator.
    explicit GameFiles(QString programFolder);
    // The folder the running program lies in.
    static GameFiles ofThisProgram();

    QString programFolder() const { return m_programFolder; }
    // A file beside the program.
    QString besideProgram(const QString &name) const;
    // Where plug-ins the program loads only when needed lie.
    QString pluginsFolder() const;

    // The progress file that is written.
    QString progressFile() const;
    // The one that is read: the one written, or, while the user has none
    // yet, the one beside the program.
    QString progressFileToRead() const;
    // Folders beside the file written.
    QString familyPicturesFolder() const;
    QString halfDoneFolder() const;

private:
    bool programFolderWritable() const;
    QString perUserFile() const;

    QString m_programFolder;
};

} // namespace progress
