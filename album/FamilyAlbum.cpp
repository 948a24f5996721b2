#include "FamilyAlbum.h"
#include "PhotoFile.h"
#include "PhotoReading.h"
#include "StoredCopies.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#else
#include <QLockFile>
#endif

namespace album {

namespace {

// "0007-1f2e3d4c5b6a7988": the order it was added in, then the start of the
// SHA-256 of the photo's bytes, which finds the same photo added again.
const QRegularExpression &idPattern()
{
    static const QRegularExpression pattern(QStringLiteral("^(\\d{4,9})-([0-9a-f]{16})$"));
    return pattern;
}

// Any of a picture's files, or the temporary file of one being written
// (six letters or digits after it): nothing else is the album's to delete.
const QRegularExpression &storedFilePattern()
{
    static const QRegularExpression pattern(
        QStringLiteral("^(\\d{4,9}-[0-9a-f]{16})(@2x|@3x|-thumb)?\\.jpg(\\.[A-Za-z0-9]{6})?$"));
    return pattern;
}

const QString ThumbnailEnding = QStringLiteral("-thumb.jpg");

bool isId(const QString &id)
{
    return idPattern().match(id).hasMatch();
}

int orderOf(const QString &id)
{
    return id.section(QLatin1Char('-'), 0, 0).toInt();
}

QString hashOf(const QString &id)
{
    return id.section(QLatin1Char('-'), 1);
}

QString makeId(int order, const QString &hash)
{
    return QStringLiteral("%1-%2").arg(order, 4, 10, QLatin1Char('0')).arg(hash);
}

AddResult refused(const QString &file, Refusal refusal, platform::FileProblem problem = platform::FileProblem::None)
{
    return {file, AddResult::Refused, refusal, QString(), problem};
}

bool makeFolder(const QString &folder)
{
    const QString path = QDir(folder).absolutePath();
    if (QFileInfo(path).isDir())
        return true;
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    // The family's pictures are theirs: for the user alone.
    return QDir().mkdir(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner)
           || QFileInfo(path).isDir();
}

// The album's folder held for one writer at a time, across threads and
// processes alike: a lock on the folder itself (each hold opens it anew,
// and such locks belong to what was opened), so no file of its own is
// added to it, and the system lets go of it when a writer dies.
class FolderHold {
public:
    explicit FolderHold(const QString &folder)
    {
#ifdef Q_OS_UNIX
        do {
            m_fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        } while (m_fd < 0 && errno == EINTR);
        if (m_fd < 0) {
            m_problem = platform::fileProblemOf(errno);
            return;
        }
        int held = -1;
        do {
            held = ::flock(m_fd, LOCK_EX);
        } while (held != 0 && errno == EINTR);
        if (held != 0) {
            m_problem = platform::fileProblemOf(errno);
            ::close(m_fd);
            m_fd = -1;
        }
#else
        m_lock = std::make_unique<QLockFile>(QDir(folder).filePath(QStringLiteral(".tanapiko-album-lock")));
        m_lock->setStaleLockTime(0);
        if (!m_lock->lock())
            m_problem = platform::FileProblem::Other;
#endif
    }
    ~FolderHold()
    {
#ifdef Q_OS_UNIX
        if (m_fd >= 0)
            ::close(m_fd); // lets go of the lock
#endif
    }
    FolderHold(const FolderHold &) = delete;
    FolderHold &operator=(const FolderHold &) = delete;

    // Why the folder could not be held; None while it is.
    platform::FileProblem problem() const { return m_problem; }

private:
    platform::FileProblem m_problem = platform::FileProblem::None;
#ifdef Q_OS_UNIX
    int m_fd = -1;
#else
    std::unique_ptr<QLockFile> m_lock;
#endif
};

// Regular files only: a link, a pipe or a folder under the album's names
// is not the album's.
bool isRegularFile(const QString &path)
{
#ifdef Q_OS_UNIX
    struct stat status {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 && S_ISREG(status.st_mode);
#else
    const QFileInfo info(path);
    return info.isFile() && !info.isSymLink();
#endif
}

} // namespace

FamilyAlbum::FamilyAlbum(QString folder, HeifReader heif) : m_folder(std::move(folder)), m_heif(std::move(heif)) {}

QStringList FamilyAlbum::pictures() const
{
    const QStringList thumbnails =
        QDir(m_folder).entryList({QStringLiteral("*") + ThumbnailEnding}, QDir::Files | QDir::Hidden, QDir::NoSort);
    QStringList ids;
    ids.reserve(thumbnails.size());
    for (const QString &name : thumbnails) {
        const QString id = name.chopped(ThumbnailEnding.size());
        if (isId(id))
            ids.append(id);
    }
    std::sort(ids.begin(), ids.end(), [](const QString &a, const QString &b) {
        const int orderA = orderOf(a), orderB = orderOf(b);
        return orderA != orderB ? orderA < orderB : a < b;
    });
    return ids;
}

QString FamilyAlbum::pictureFile(const QString &id) const
{
    return isId(id) ? QDir(m_folder).filePath(storedFileName(id, StoredCopy::Board)) : QString();
}

QString FamilyAlbum::thumbnailFile(const QString &id) const
{
    return isId(id) ? QDir(m_folder).filePath(storedFileName(id, StoredCopy::Thumbnail)) : QString();
}

AddResult FamilyAlbum::add(const QString &photoPath)
{
    return add(QStringList{photoPath}).front();
}

std::vector<AddResult> FamilyAlbum::add(const QStringList &photoPaths)
{
    // A first look, for refusing unread what cannot come in: the look that
    // counts is taken again with the folder held.
    QStringList stored = pictures();
    QHash<QString, QString> idOfHash;
    auto lookAgain = [&] {
        idOfHash.clear();
        for (const QString &id : stored)
            idOfHash.insert(hashOf(id), id);
    };
    lookAgain();

    std::vector<AddResult> results;
    results.reserve(size_t(photoPaths.size()));
    for (const QString &path : photoPaths) {
        if (stored.size() >= MaxPictures) {
            results.push_back(refused(path, Refusal::AlbumFull));
            continue;
        }
        const PhotoFile photo = readPhotoFile(path);
        if (photo.refusal != Refusal::None) {
            results.push_back(refused(path, photo.refusal, photo.problem));
            continue;
        }
        const QString hash = QString::fromLatin1(
            QCryptographicHash::hash(photo.bytes, QCryptographicHash::Sha256).toHex().left(16));
        if (const auto there = idOfHash.constFind(hash); there != idOfHash.constEnd()) {
            results.push_back({path, AddResult::AlreadyThere, Refusal::None, *there});
            continue;
        }
        const UprightSquare square = readUprightSquare(photo.bytes, rules::LargestCopySide, m_heif);
        if (square.refusal != Refusal::None) {
            results.push_back(refused(path, square.refusal));
            continue;
        }
        const std::optional<EncodedCopies> copies = encodeStoredCopies(square.image);
        if (!copies) {
            results.push_back(refused(path, Refusal::CannotStore));
            continue;
        }
        results.push_back(store(path, hash, *copies, &stored));
        lookAgain();
    }
    return results;
}

AddResult FamilyAlbum::store(const QString &path, const QString &hash, const EncodedCopies &copies,
                             QStringList *stored)
{
    if (!makeFolder(m_folder))
        return refused(path, Refusal::CannotStore);
    const FolderHold hold(m_folder);
    if (hold.problem() != platform::FileProblem::None)
        return refused(path, Refusal::CannotStore, hold.problem());
    // Held: what is written now is this album's alone, and what is on disk
    // is what counts (another album may have added since the first look).
    deleteLeftovers();
    *stored = pictures();
    for (const QString &id : *stored)
        if (hashOf(id) == hash)
            return {path, AddResult::AlreadyThere, Refusal::None, id};
    if (stored->size() >= MaxPictures)
        return refused(path, Refusal::AlbumFull);
    const QString id = makeId(stored->isEmpty() ? 1 : orderOf(stored->last()) + 1, hash);
    if (const platform::FileProblem problem = writeStoredCopies(m_folder, id, copies);
        problem != platform::FileProblem::None)
        return refused(path, Refusal::CannotStore, problem);
    stored->append(id);
    return {path, AddResult::Added, Refusal::None, id};
}

bool FamilyAlbum::remove(const QString &id)
{
    if (!isId(id))
        return false;
    const QDir dir(m_folder);
    if (!dir.exists())
        return false;
    const FolderHold hold(m_folder);
    if (hold.problem() != platform::FileProblem::None)
        return false;
    const bool listed = dir.exists(storedFileName(id, StoredCopy::Thumbnail));
    // The thumbnail first: from then on the picture is no longer listed,
    // and whatever a crash leaves is a leftover.
    bool removedAll = true;
    for (auto copy = WritingOrder.rbegin(); copy != WritingOrder.rend(); ++copy) {
        const QString path = dir.filePath(storedFileName(id, *copy));
        if (QFileInfo::exists(path) && !QFile::remove(path))
            removedAll = false;
    }
    deleteLeftovers();
    return listed && removedAll;
}

void FamilyAlbum::deleteLeftovers() const
{
    const QDir dir(m_folder);
    if (!dir.exists())
        return;
    const QStringList listed = pictures();
    const QStringList names = dir.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::NoSort);
    for (const QString &name : names) {
        const QRegularExpressionMatch match = storedFilePattern().match(name);
        if (!match.hasMatch())
            continue;
        const bool temporary = match.capturedLength(3) > 0;
        if ((temporary || !listed.contains(match.captured(1))) && isRegularFile(dir.filePath(name)))
            QFile::remove(dir.filePath(name));
    }
}

} // namespace album
