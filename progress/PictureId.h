#pragma once
// Which picture: one of the seven, by its number, or a family photo, by the
// id the album keeps it under. Never a place in a list: a photo removed
// before it leaves every other picture what it was.
#include <QString>

struct PictureId {
    int builtIn = 0; // 1 ... 7, or 0
    QString family;  // the album's id, or empty

    PictureId() = default;
    // One of the seven (a plain number reads as one of them), or as read
    // from a file: a number, or 0 and an album id.
    PictureId(int builtInPicture, QString familyId = {}) : builtIn(builtInPicture), family(std::move(familyId)) {}
    static PictureId ofFamily(const QString &id) { return PictureId(0, id); }

    bool isNone() const { return builtIn == 0 && family.isEmpty(); }
    bool isFamily() const { return builtIn == 0 && !family.isEmpty(); }
    bool operator==(const PictureId &) const = default;
};
