/*
 * Turns a refusal into one translated sentence for a parent, in the "FamilyAlbum" translation
 * context. The file problem changes the sentence only for Vanished and CannotStore. Every other
 * case, and every refusal given without a problem, takes the fixed sentence from the switch below,
 * with the album's limits filled in where the sentence names one.
 */
#include "Refusal.h"
#include "AlbumRules.h"

#include <QCoreApplication>

namespace album {

QString refusalText(Refusal refusal, platform::FileProblem problem)
{
    // A problem given with any other refusal is ignored here, so that refusal still gets its plain
    // sentence. Vanished with Gone also falls through, to the plain Vanished sentence.
    if (problem != platform::FileProblem::None) {
        //: %1: why, e.g. "No permission to read or write."
        // Gone is what the plain sentence says already.
        if (refusal == Refusal::Vanished && problem != platform::FileProblem::Gone)
            return QCoreApplication::translate("FamilyAlbum", "ファイルを読めませんでした。%1").arg(platform::fileProblemText(problem));
        //: %1: why, e.g. "The disk is full."
        if (refusal == Refusal::CannotStore)
            return QCoreApplication::translate("FamilyAlbum", "しゃしんを保存できませんでした。%1").arg(platform::fileProblemText(problem));
    }
    switch (refusal) {
    case Refusal::None:
        return {};
    case Refusal::NotAFile:
        return QCoreApplication::translate("FamilyAlbum", "しゃしんのファイルではありません（フォルダーなどは選べません）。");
    case Refusal::Vanished:
        return QCoreApplication::translate("FamilyAlbum", "ファイルを読めませんでした。移動したか消えたか、読む許可がありません。");
    case Refusal::FileTooBig:
        // Integer division shows the limit in whole megabytes, rounded down. A limit of 52428800
        // bytes, for example, shows as 50.
        return QCoreApplication::translate("FamilyAlbum", "ファイルが大きすぎます（%1 MB まで）。").arg(rules::MaxFileBytes / (1024 * 1024));
    case Refusal::NotAPicture:
        return QCoreApplication::translate("FamilyAlbum", "しゃしんのファイルではありません。");
    case Refusal::UnsupportedType:
        return QCoreApplication::translate("FamilyAlbum", "この種類の画像は読めません。JPEG か PNG で保存してから選んでください。");
    case Refusal::Corrupt:
        return QCoreApplication::translate("FamilyAlbum", "ファイルが壊れているか、途中で切れています。");
    case Refusal::TooLarge:
        return QCoreApplication::translate("FamilyAlbum", "画像が大きすぎて読み込めません。小さくしてから選んでください。");
    case Refusal::TooSmall:
        return QCoreApplication::translate("FamilyAlbum", "しゃしんが小さすぎます（短い辺が %1 ピクセル以上のしゃしんにしてください）。").arg(rules::BoardSide);
    case Refusal::AlbumFull:
        return QCoreApplication::translate("FamilyAlbum", "しゃしんがいっぱいです（%1 まいまで）。いらないしゃしんを「けす」で けしてから くわえてください。")
            .arg(rules::MaxPictures);
    case Refusal::CannotStore:
        return QCoreApplication::translate("FamilyAlbum", "しゃしんを保存できませんでした。ディスクの空きか、保存先のフォルダーを確かめてください。");
    }
    // Reached only by a value outside the enum's named members, which then gets empty text, as
    // None does.
    return {};
}

} // namespace album
