#pragma once
// A family's own photos, kept as puzzle pictures in a folder of the game's
// (the game gives "<folder of re.ken>/family"). Each is kept only as the
// game needs it: the largest centred square of the upright photo at the
// board's 1x, 2x and 3x and as a thumbnail, in JPEG files holding nothing
// but pixels. The photo itself is only ever read.
//
// Each FamilyAlbum is used from one thread at a time; any number of them,
// in any number of threads and processes, may share a folder: each picture
// is written while the folder is held for it alone, under a number no other
// picture has, and nothing another is writing is taken for a leftover.
// add() sets Qt's image reader allocation limit, which is one for the whole
// process, for the length of each read of a PNG, WebP, GIF or BMP: no other
// thread should read pictures through QImageReader meanwhile (the game's
// own JPEGs are read by libjpeg and are not affected).
#include "album/AlbumRules.h"
#include "album/HeifSquare.h"
#include "album/Refusal.h"
#include "album/StoredCopies.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace album {

struct AddResult {
    enum Outcome {
        Added,        // stored as `id`
        AlreadyThere, // the same file is stored already, as `id`; nothing written
        Refused,      // for `refusal`; nothing written
    };
    QString file; // the photo, as given
    Outcome outcome = Refused;
    Refusal refusal = Refusal::None;
    QString id; // empty when refused
    // Why the photo could not be read (Vanished) or stored (CannotStore),
    // when the system said.
    platform::FileProblem problem = platform::FileProblem::None;
};

class FamilyAlbum {
public:
    static constexpr int MaxPictures = rules::MaxPictures;

    // The folder need not exist: it is made (for its owner alone) when the
    // first picture is added. HEIF photos are read by `heif`.
    explicit FamilyAlbum(QString folder, HeifReader heif = HeifReader());

    const QString &folder() const { return m_folder; }

    // The stored pictures' ids, in the order they were added. Lists file
    // names only and decodes nothing: cheap enough for the game's start. A
    // picture whose files have since been damaged is still listed, so that
    // it can be removed.
    QStringList pictures() const;

    // The board's file at 1x, with "<id>@2x.jpg" and "<id>@3x.jpg" beside
    // it for the picture loader; and the picture choice's thumbnail
    // (rules::ThumbnailSide square). Empty for a string that is no id.
    QString pictureFile(const QString &id) const;
    QString thumbnailFile(const QString &id) const;

    // Adds one photo, or says why not. Takes up to about half a second for
    // a camera photo: not for the thread that paints.
    AddResult add(const QString &photoPath);
    // Adds each in turn, one result for each, in the same order. Once the
    // album is full the rest are refused with Refusal::AlbumFull, unread.
    std::vector<AddResult> add(const QStringList &photoPaths);

    // Deletes every file of the picture. False when it was not listed or a
    // file could not be deleted.
    bool remove(const QString &id);

private:
    // Writes the photo's copies with the folder held, under the next number.
    // `stored`: the pictures listed then.
    AddResult store(const QString &path, const QString &hash, const EncodedCopies &copies, QStringList *stored);
    // Files of an add or a remove that did not finish (a crash, a full
    // disk): never listed, deleted by the next add or remove. Only regular
    // files named exactly as the album names its own; with the folder held.
    void deleteLeftovers() const;

    QString m_folder;
    HeifReader m_heif;
};

} // namespace album
