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
#include <utility>

namespace album {

namespace {

// "0007-1f2e3d4c5b6a7988": the order it was added in, then the start of the
// SHA-256 of the photo's bytes, which finds the same photo added again.
const QRegularExpression &idPattern()
{
    static const QRegularExpression pattern(QStringLiteral("^(\\d{4,9})-([0-9a-f]{16})$"));
    return pattern;
}

// Any of a picture's files, or a temporary file of one being written.
const QRegularExpression &storedFilePattern()
{
    static const QRegularExpression pattern(
        QStringLiteral("^(\\d{4,9}-[0-9a-f]{16})(@2x|@3x|-thumb)?\\.jpg(\\..+)?$"));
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

AddResult refused(const QString &file, Refusal refusal)
{
    return {file, AddResult::Refused, refusal, QString()};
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

} // namespace

FamilyAlbum::FamilyAlbum(QString folder) : m_folder(std::move(folder)) {}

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
    deleteLeftovers();
    const QStringList stored = pictures();
    QHash<QString, QString> idOfHash;
    for (const QString &id : stored)
        idOfHash.insert(hashOf(id), id);
    qsizetype count = stored.size();
    int nextOrder = stored.isEmpty() ? 1 : orderOf(stored.last()) + 1;

    std::vector<AddResult> results;
    results.reserve(size_t(photoPaths.size()));
    for (const QString &path : photoPaths) {
        if (count >= MaxPictures) {
            results.push_back(refused(path, Refusal::AlbumFull));
            continue;
        }
        const PhotoFile photo = readPhotoFile(path);
        if (photo.refusal != Refusal::None) {
            results.push_back(refused(path, photo.refusal));
            continue;
        }
        const QString hash = QString::fromLatin1(
            QCryptographicHash::hash(photo.bytes, QCryptographicHash::Sha256).toHex().left(16));
        if (const auto there = idOfHash.constFind(hash); there != idOfHash.constEnd()) {
            results.push_back({path, AddResult::AlreadyThere, Refusal::None, *there});
            continue;
        }
        const UprightSquare square = readUprightSquare(photo.bytes, rules::LargestCopySide);
        if (square.refusal != Refusal::None) {
            results.push_back(refused(path, square.refusal));
            continue;
        }
        const QString id = makeId(nextOrder, hash);
        if (!makeFolder(m_folder) || !writeStoredCopies(m_folder, id, square.image)) {
            results.push_back(refused(path, Refusal::CannotStore));
            continue;
        }
        idOfHash.insert(hash, id);
        ++count;
        ++nextOrder;
        results.push_back({path, AddResult::Added, Refusal::None, id});
    }
    return results;
}

bool FamilyAlbum::remove(const QString &id)
{
    if (!isId(id))
        return false;
    const QDir dir(m_folder);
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
        if (temporary || !listed.contains(match.captured(1)))
            QFile::remove(dir.filePath(name));
    }
}

} // namespace album
