/*
 * Writes a half-done puzzle as the line-by-line text the header shows and reads it back strictly,
 * refusing with a translated reason at the first line that breaks the format. Reading goes through
 * readHalfDone: the folder must be the game's own, the name a regular file opened without
 * following a link, and the text must parse, name the expected picture and hold a piece not yet
 * home. A file that fails after it was found is set aside; a finished one is removed. keepHalfDone
 * makes the folder when missing and hands the text to replaceFileContent, while latestHalfDone,
 * highestPlayed and removeLeftovers walk the folder by file name.
 */
#include "HalfDonePuzzle.h"
#include "AtomicFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <cstring>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace progress {

namespace {

// The parser compares the whole first line with this, so even a trailing space makes a file not a
// half-done puzzle.
const QByteArray Heading = "tanapiko half-done puzzle";
// Written into every file. A file with a higher version is refused as from a newer game, versions
// 1 up to this are read, and only from 2 on are the played and clock lines looked for.
constexpr int Version = 2;
// A loose piece lies where a 16-bit position can say.
constexpr double Farthest = 32767;

// Texts are marked where they stand (QT_TRANSLATE_NOOP) and translated here.
QString said(const char *text)
{
    // Translates at run time in the context "progress", the same one QT_TRANSLATE_NOOP marks the
    // texts with, so each marked text finds its translation.
    return QCoreApplication::translate("progress", text);
}

// Keeps a family id to 1 to 64 letters, digits, underscores and hyphens, so it can stand in a file
// name with no separator or dot in it; used both when naming the file and when reading the picture
// line.
bool familyIdNamesAFile(const QString &id)
{
    static const QRegularExpression pattern(QStringLiteral("^[0-9A-Za-z_-]{1,64}$"));
    return pattern.match(id).hasMatch();
}

QByteArray number(double value)
{
    // Seventeen significant digits let a double read back as the very same value, so a loose
    // piece's place survives a write and a read.
    return QByteArray::number(value, 'g', 17);
}

// A whole number as this game writes it: digits, no sign, no padding.
std::optional<int> wholeNumber(const QByteArray &text, int largest)
{
    // At most nine digits always fit an int, so toInt cannot overflow; a leading zero is refused
    // except in 0 itself, so "07" fails while "0" reads as 0.
    if (text.isEmpty() || text.size() > 9 || (text.size() > 1 && text.startsWith('0')))
        return std::nullopt;
    for (char c : text)
        if (c < '0' || c > '9')
            return std::nullopt;
    const int value = text.toInt();
    // The bound is inclusive: with largest 1000, "1000" gives 1000 and "1001" gives nothing.
    return value <= largest ? std::optional<int>(value) : std::nullopt;
}

std::optional<double> decimal(const QByteArray &text)
{
    // Takes the forms number() and the seed line produce, with an optional lower-case exponent; no
    // plus sign in front, no leading point, no spaces. A text that matches but is too large to
    // hold, such as 1e999, is refused by the ok and finite checks.
    static const QRegularExpression pattern(QStringLiteral("^-?[0-9]+(\\.[0-9]+)?(e[-+]?[0-9]+)?$"));
    if (text.size() > 32 || !pattern.match(QString::fromLatin1(text)).hasMatch())
        return std::nullopt;
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok && std::isfinite(value) ? std::optional<double>(value) : std::nullopt;
}

} // namespace

QByteArray halfDoneText(const HalfDonePuzzle &puzzle)
{
    QByteArray text = Heading + "\nversion " + QByteArray::number(Version) + "\n";
    // A built-in picture is written by its number, anything else as a family id, which the reader
    // refuses unless it still matches the id pattern.
    if (puzzle.picture.builtIn > 0)
        text += "picture " + QByteArray::number(puzzle.picture.builtIn) + "\n";
    else
        text += "picture family " + puzzle.picture.family.toLatin1() + "\n";
    text += "grid " + QByteArray::number(puzzle.grid) + "\n";
    text += puzzle.shape == PieceShape::Jigsaw ? "shape jigsaw\n" : "shape square\n";
    // Nine significant digits are enough for a float to read back unchanged.
    text += "seed " + QByteArray::number(double(puzzle.seed), 'g', 9) + "\n";
    // Clamped so the line always passes the reader's bound for played, which also refuses a sign.
    text += "played " + QByteArray::number(std::clamp(puzzle.played, 0, MostPlayed)) + "\n";
    text += "clock " + QByteArray::number(puzzle.clock) + "\n";
    // Pieces are written in the vector's order, so loose ones keep their bottom-to-top order
    // through a write and a read.
    for (const PlacedPiece &piece : puzzle.pieces) {
        if (piece.home)
            text += "home " + QByteArray::number(piece.number) + "\n";
        else
            text += "loose " + QByteArray::number(piece.number) + " " + number(piece.left) + " " + number(piece.top) + "\n";
    }
    return text + "end\n";
}

HalfDoneParse parseHalfDoneText(const QByteArray &text, const PlayablePuzzles &playable)
{
    HalfDoneParse result;
    // Sets only the reason and returns with the puzzle still empty, so every refusal below reads
    // as no puzzle.
    const auto refuse = [&](const char *reason) {
        result.reason = said(reason);
        return result;
    };
    // Checked first; readStart reads one byte past this limit, so an over-long file is refused
    // here rather than parsed cut short.
    if (text.size() > MaxHalfDoneFileRead)
        return refuse(QT_TRANSLATE_NOOP("progress", "ファイルが大きすぎます。"));
    // Chopping the final LF before the split keeps the split from giving an empty last line.
    if (!text.endsWith('\n') || text.contains('\r') || text.contains('\0'))
        return refuse(QT_TRANSLATE_NOOP("progress", "ファイルがこわれています。"));
    QList<QByteArray> lines = text.chopped(1).split('\n');
    // Seven lines is the least any file can have: heading, version, picture, grid, shape, seed and
    // end.
    if (lines.size() < 7 || lines[0] != Heading)
        return refuse(QT_TRANSLATE_NOOP("progress", "途中のパズルのファイルではありません。"));
    const QList<QByteArray> version = lines[1].split(' ');
    if (version.size() != 2 || version[0] != "version" || !wholeNumber(version[1], 1000000))
        return refuse(QT_TRANSLATE_NOOP("progress", "ファイルがこわれています。"));
    const int fileVersion = *wholeNumber(version[1], 1000000);
    // A version above the one this code writes is reported as a newer game's file rather than as
    // damage.
    if (fileVersion > Version)
        return refuse(QT_TRANSLATE_NOOP("progress", "新しいゲームのファイルです。"));
    if (fileVersion < 1)
        return refuse(QT_TRANSLATE_NOOP("progress", "ファイルがこわれています。"));

    HalfDonePuzzle puzzle;
    const QList<QByteArray> picture = lines[2].split(' ');
    // Either "picture N" or "picture family ID" with single spaces; any other form is damage.
    if (picture.size() == 2 && picture[0] == "picture" && wholeNumber(picture[1], 1000))
        puzzle.picture.builtIn = *wholeNumber(picture[1], 1000);
    else if (picture.size() == 3 && picture[0] == "picture" && picture[1] == "family"
             && familyIdNamesAFile(QString::fromLatin1(picture[2])))
        puzzle.picture.family = QString::fromLatin1(picture[2]);
    else
        return refuse(QT_TRANSLATE_NOOP("progress", "ファイルがこわれています。"));
    // Refuses "picture 0", which wholeNumber lets through, so a built-in picture is always
    // numbered 1 or more.
    if (puzzle.picture.family.isEmpty() && puzzle.picture.builtIn < 1)
        return refuse(QT_TRANSLATE_NOOP("progress", "ファイルがこわれています。"));

    const QList<QByteArray> grid = lines[3].split(' ');
    // The bound of 1000 only keeps the number small; the game's own sizes decide next, with their
    // own message.
    if (grid.size() != 2 || grid[0] != "grid" || !wholeNumber(grid[1], 1000))
        return refuse(QT_TRANSLATE_NOOP("progress", "ファイルがこわれています。"));
    puzzle.grid = *wholeNumber(grid[1], 1000);
    if (!playable.sizes.knows(puzzle.grid))
        return refuse(QT_TRANSLATE_NOOP("progress", "このゲームにない大きさのパズルです。"));

    if (lines[4] == "shape square")
        puzzle.shape = PieceShape::Square;
    else if (lines[4] == "shape jigsaw")
        puzzle.shape = PieceShape::Jigsaw;
    else
        return refuse(QT_TRANSLATE_NOOP("progress", "ファイルがこわれています。"));

    const QList<QByteArray> seed = lines[5].split(' ');
    const std::optional<double> seedValue = seed.size() == 2 && seed[0] == "seed" ? decimal(seed[1]) : std::nullopt;
    // Held within 1e30, which a float can hold, so the conversion below stays finite.
    if (!seedValue || std::abs(*seedValue) > 1e30)
        return refuse(QT_TRANSLATE_NOOP("progress", "ファイルがこわれています。"));
    puzzle.seed = float(*seedValue);

    // Since version 2: when it was played and the child's clock, each at
    // most once, anywhere between the seed and the end. Taken out, the
    // pieces follow as in version 1; a file without them reads as 0.
    const auto takeCount = [&lines](const QByteArray &key, int largest, int &into) {
        qsizetype at = -1;
        // Looks from the first line after the seed to the one before the last, so the end line is
        // never taken for a count.
        for (qsizetype i = 6; i + 1 < lines.size(); ++i) {
            if (!lines[i].startsWith(key + ' '))
                continue;
            // A second line with the same key makes the file damaged.
            if (at >= 0)
                return false;
            at = i;
        }
        // With no such line the count keeps its default of 0 and the file still reads.
        if (at < 0)
            return true;
        const std::optional<int> count = wholeNumber(lines[at].mid(key.size() + 1), largest);
        if (!count)
            return false;
        into = *count;
        // Removing the line puts the pieces back at index 6, as in version 1, and lets the next
        // call search the shortened list.
        lines.removeAt(at);
        return true;
    };
    // Played is taken before clock. In a version 1 file neither is looked for, so such a line left
    // in it fails later as a piece line or through the line count.
    if (fileVersion >= 2 && (!takeCount("played", MostPlayed, puzzle.played) || !takeCount("clock", 99999, puzzle.clock)))
        return refuse(QT_TRANSLATE_NOOP("progress", "ファイルがこわれています。"));

    const int count = puzzle.grid * puzzle.grid;
    // Once the counts are out, the rest must be six header lines, one per piece and the end: for
    // grid 4 that is 6 + 16 + 1 = 23 lines.
    if (lines.size() != 6 + count + 1 || lines.last() != "end")
        return refuse(QT_TRANSLATE_NOOP("progress", "ファイルがこわれています。"));
    // Indexed by piece number 1 to count, slot 0 unused; with a repeat refused and exactly count
    // lines, every piece appears exactly once.
    std::vector<bool> seen(std::size_t(count) + 1, false);
    for (int i = 6; i < 6 + count; ++i) {
        const QList<QByteArray> words = lines[i].split(' ');
        PlacedPiece piece;
        // The number is checked against the grid before the line's kind is looked at, so a bad
        // number is refused whatever the first word.
        const std::optional<int> which = words.size() >= 2 ? wholeNumber(words[1], count) : std::nullopt;
        if (!which || *which < 1 || seen[std::size_t(*which)])
            return refuse(QT_TRANSLATE_NOOP("progress", "ファイルがこわれています。"));
        piece.number = *which;
        seen[std::size_t(*which)] = true;
        if (words.size() == 2 && words[0] == "home") {
            piece.home = true;
        } else if (words.size() == 4 && words[0] == "loose") {
            const std::optional<double> left = decimal(words[2]), top = decimal(words[3]);
            // Each coordinate of a loose piece's corner must lie within Farthest, in either
            // direction.
            if (!left || !top || std::abs(*left) > Farthest || std::abs(*top) > Farthest)
                return refuse(QT_TRANSLATE_NOOP("progress", "ファイルがこわれています。"));
            piece.left = *left;
            piece.top = *top;
        } else {
            return refuse(QT_TRANSLATE_NOOP("progress", "ファイルがこわれています。"));
        }
        puzzle.pieces.push_back(piece);
    }
    // Asked last: only a sound file says which picture it is for.
    if (!playable.pictureThere || !playable.pictureThere(puzzle.picture))
        return refuse(QT_TRANSLATE_NOOP("progress", "パズルの絵がもうありません。"));
    result.puzzle = puzzle;
    return result;
}

namespace {

// The names the game gives its files, and the temporary ones a write
// makes beside them (NAME.XXXXXX).
const QString KeptName = QStringLiteral("(?:picture-([1-9][0-9]{0,3})|family-([0-9A-Za-z_-]{1,64}))\\.txt");

QString fileName(const PictureId &picture)
{
    // A built-in picture with no family id, or builtIn 0 with a family id that matches the
    // pattern, names a file; any other mix gives an empty string, which every caller treats as no
    // file.
    if (picture.builtIn > 0 && picture.family.isEmpty())
        return QStringLiteral("picture-%1.txt").arg(picture.builtIn);
    if (picture.builtIn == 0 && familyIdNamesAFile(picture.family))
        return QStringLiteral("family-%1.txt").arg(picture.family);
    return {};
}

// The folder as the game made it: missing, or a folder of its own. A link
// to a folder elsewhere, or anything else under its name, is someone
// else's and is left alone.
enum class Folder { Missing, Own, NotOwn };

Folder folderAt(const QString &path)
{
    const Standing standing = standingAt(path);
    if (standing == Standing::Missing)
        return Folder::Missing;
    // A link or a regular file is never the game's folder; only the Other kind can be.
    if (standing != Standing::Other)
        return Folder::NotOwn;
#ifdef Q_OS_UNIX
    struct stat info {};
    // On Unix lstat confirms the Other kind is a directory without following a link; elsewhere
    // QFileInfo decides.
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 && S_ISDIR(info.st_mode) ? Folder::Own
                                                                                            : Folder::NotOwn;
#else
    return QFileInfo(path).isDir() ? Folder::Own : Folder::NotOwn;
#endif
}

QString folderOf(const QString &file)
{
    return QFileInfo(file).absolutePath();
}

QString notOwnFolder()
{
    return said(QT_TRANSLATE_NOOP("progress", "途中のパズルのフォルダが、ふつうのフォルダではありません。"));
}

bool isFinished(const HalfDonePuzzle &puzzle)
{
    // A puzzle with no pieces counts as finished as well.
    for (const PlacedPiece &piece : puzzle.pieces)
        if (!piece.home)
            return false;
    return true;
}

// The start of the regular file at path, never through a link, never
// waiting on a pipe; nothing when it cannot be read.
std::optional<QByteArray> readStart(const QString &path, QString *reason)
{
#ifdef Q_OS_UNIX
    // O_NOFOLLOW makes a link at the name fail with ELOOP, reported with the link message;
    // O_NONBLOCK keeps the open from waiting on a pipe.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        *reason = errno == ELOOP ? said(QT_TRANSLATE_NOOP("progress", "通常のファイルではありません（シンボリックリンク）。")) : QString::fromLocal8Bit(std::strerror(errno));
        return std::nullopt;
    }
    struct stat info {};
    // The type is checked on the opened descriptor, so it is the very file that will be read, not
    // whatever might have taken the name since a check by name.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        *reason = said(QT_TRANSLATE_NOOP("progress", "通常のファイルではありません。"));
        return std::nullopt;
    }
    // One byte past the limit is read so the parser can tell a file that is too large from one
    // exactly at the limit.
    QByteArray content(MaxHalfDoneFileRead + 1, Qt::Uninitialized);
    qsizetype done = 0;
    while (done < content.size()) {
        const ssize_t n = ::read(fd, content.data() + done, size_t(content.size() - done));
        // A read cut short by a signal is tried again; a read of 0 means the file has ended.
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            *reason = QString::fromLocal8Bit(std::strerror(errno));
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0)
            break;
        done += n;
    }
    ::close(fd);
    content.resize(done);
    return content;
#else
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *reason = file.errorString();
        return std::nullopt;
    }
    // Here QFile reads at most the same one byte past the limit, without the link and pipe checks.
    return file.read(MaxHalfDoneFileRead + 1);
#endif
}

// Moves what could not be played aside, so that the game opens as if
// there were none and a grown-up can still look at it.
HalfDoneRead setAside(const QString &path, const QString &reason)
{
    HalfDoneRead read;
    read.outcome = HalfDoneRead::Outcome::SetAside;
    read.reason = reason;
    const Standing standing = standingAt(path);
    // Only a regular file or a link is moved, never a folder or pipe; an earlier .unreadable copy
    // is removed first because QFile::rename does not replace an existing file.
    if (standing == Standing::RegularFile || standing == Standing::Link) {
        const QString aside = path + QStringLiteral(".unreadable");
        QFile::remove(aside);
        QFile::rename(path, aside);
    }
    return read;
}

} // namespace

HalfDoneRead readHalfDone(const QString &path, const PictureId &picture, const PlayablePuzzles &playable)
{
    // A folder that is missing or not the game's own gives None with no reason, and nothing in it
    // is touched.
    if (folderAt(folderOf(path)) != Folder::Own)
        return {};
    const Standing standing = standingAt(path);
    if (standing == Standing::Missing)
        return {};
    if (standing == Standing::Other) // a folder, a pipe: never moved, never waited on
        return {HalfDoneRead::Outcome::None, {}, said(QT_TRANSLATE_NOOP("progress", "通常のファイルではありません。"))};
    QString reason;
    // A link is never read; with reason left empty it is set aside under the link message.
    const std::optional<QByteArray> content = standing == Standing::Link ? std::nullopt : readStart(path, &reason);
    if (!content)
        return setAside(path, reason.isEmpty() ? said(QT_TRANSLATE_NOOP("progress", "通常のファイルではありません（シンボリックリンク）。")) : reason);
    const HalfDoneParse parsed = parseHalfDoneText(*content, playable);
    if (!parsed.puzzle)
        return setAside(path, parsed.reason);
    // A file that parsed but holds another picture's puzzle is set aside too.
    if (!(parsed.puzzle->picture == picture))
        return setAside(path, said(QT_TRANSLATE_NOOP("progress", "ほかの絵のパズルです。")));
    if (isFinished(*parsed.puzzle)) {
        // Removed rather than set aside, so a finished puzzle does not come back at the next
        // start.
        QFile::remove(path);
        return {};
    }
    return {HalfDoneRead::Outcome::Read, *parsed.puzzle, {}};
}

HalfDoneRead readHalfDone(const GameFiles &files, const PictureId &picture, const PlayablePuzzles &playable)
{
    const QString path = halfDoneFile(files, picture);
    return path.isEmpty() ? HalfDoneRead{} : readHalfDone(path, picture, playable);
}

QString halfDoneFile(const GameFiles &files, const PictureId &picture)
{
    const QString name = fileName(picture);
    return name.isEmpty() ? QString() : QDir(files.halfDoneFolder()).filePath(name);
}

namespace {

// The game's own files in its own folder, newest first; none when the
// folder is not its own.
QFileInfoList keptFiles(const GameFiles &gameFiles, const QRegularExpression &pattern)
{
    const QString folder = gameFiles.halfDoneFolder();
    if (folderAt(folder) != Folder::Own)
        return {};
    QFileInfoList files;
    // Lists files, hidden and system ones included, sorted by modification time, newest first.
    for (const QFileInfo &file : QDir(folder).entryInfoList(QDir::Files | QDir::System | QDir::Hidden, QDir::Time))
        if (pattern.match(file.fileName()).hasMatch())
            files << file;
    return files;
}

const QRegularExpression &keptFilePattern()
{
    static const QRegularExpression pattern(QLatin1Char('^') + KeptName + QLatin1Char('$'));
    return pattern;
}

PictureId pictureNamed(const QString &name)
{
    // Only called with names keptFiles already matched, so one capture is always set: an empty
    // first capture means the family form matched.
    const QRegularExpressionMatch match = keptFilePattern().match(name);
    PictureId picture;
    if (match.captured(1).isEmpty())
        picture.family = match.captured(2);
    else
        picture.builtIn = match.captured(1).toInt();
    return picture;
}

} // namespace

HalfDoneRead latestHalfDone(const GameFiles &gameFiles, const PlayablePuzzles &playable)
{
    HalfDoneRead latest;
    for (const QFileInfo &file : keptFiles(gameFiles, keptFilePattern())) {
        // Each file is read for the picture its name gives, so this walk also sets aside
        // unreadable files and removes finished ones.
        const HalfDoneRead read = readHalfDone(file.filePath(), pictureNamed(file.fileName()), playable);
        // Newest first: among those that say the same, the file's time decides.
        if (read.outcome == HalfDoneRead::Outcome::Read
            && (latest.outcome != HalfDoneRead::Outcome::Read || read.puzzle.played > latest.puzzle.played))
            latest = read;
    }
    return latest;
}

int highestPlayed(const GameFiles &gameFiles, GridSizes sizes)
{
    // Accepts every picture so a puzzle whose picture is gone still counts, and calls the parser
    // directly so nothing is moved aside or removed.
    const PlayablePuzzles any{sizes, [](const PictureId &) { return true; }};
    int highest = 0;
    for (const QFileInfo &file : keptFiles(gameFiles, keptFilePattern())) {
        QString reason;
        // Links and anything but regular files are skipped before any open.
        if (standingAt(file.filePath()) != Standing::RegularFile)
            continue;
        const std::optional<QByteArray> content = readStart(file.filePath(), &reason);
        const HalfDoneParse parsed = content ? parseHalfDoneText(*content, any) : HalfDoneParse{};
        if (parsed.puzzle)
            highest = std::max(highest, parsed.puzzle->played);
    }
    return highest;
}

void removeLeftovers(const GameFiles &gameFiles)
{
    // The kept names followed by a dot and six letters or digits, the temporary names a write
    // makes; the .unreadable copies do not match and stay.
    static const QRegularExpression pattern(QLatin1Char('^') + KeptName + QStringLiteral("\\.[0-9A-Za-z]{6}$"));
    for (const QFileInfo &file : keptFiles(gameFiles, pattern))
        if (standingAt(file.filePath()) == Standing::RegularFile)
            QFile::remove(file.filePath());
}

HalfDoneWrite keepHalfDone(const QString &path, const HalfDonePuzzle &puzzle)
{
    if (isFinished(puzzle)) {
        // Removes only a regular file in the game's own folder, and reports success whether or not
        // anything was removed.
        if (folderAt(folderOf(path)) == Folder::Own && standingAt(path) == Standing::RegularFile)
            QFile::remove(path);
        return {true, {}};
    }
    const QString folder = folderOf(path);
    // The folder is made only when missing and judged again after, so a name that is a link or a
    // file, or that mkpath did not turn into the game's own folder, is refused.
    if (folderAt(folder) == Folder::Missing && !QDir().mkpath(folder))
        return {false, said(QT_TRANSLATE_NOOP("progress", "途中のパズルのフォルダを作れません。"))};
    if (folderAt(folder) != Folder::Own)
        return {false, notOwnFolder()};
    // The text replaces the file in one step, so a crash leaves either the puzzle kept before or
    // the new one.
    const FileReplacement replaced = replaceFileContent(path, halfDoneText(puzzle));
    return {replaced.done, replaced.reason};
}

HalfDoneWrite keepHalfDone(const GameFiles &files, const HalfDonePuzzle &puzzle)
{
    const QString path = halfDoneFile(files, puzzle.picture);
    if (path.isEmpty())
        return {false, said(QT_TRANSLATE_NOOP("progress", "ファイルの名前にできない絵です。"))};
    return keepHalfDone(path, puzzle);
}

void forgetHalfDone(const GameFiles &files, const PictureId &picture)
{
    const QString path = halfDoneFile(files, picture);
    // Removes only a regular file in the game's own folder; a missing file, a link or a folder not
    // the game's own is left as it is.
    if (!path.isEmpty() && folderAt(folderOf(path)) == Folder::Own && standingAt(path) == Standing::RegularFile)
        QFile::remove(path);
}

} // namespace progress
