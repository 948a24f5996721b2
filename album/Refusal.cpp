#include "Refusal.h"
#include "AlbumRules.h"

#include <QCoreApplication>

namespace album {

namespace {
QString tr(const char *text)
{
    return QCoreApplication::translate("FamilyAlbum", text);
}
} // namespace

QString refusalText(Refusal refusal)
{
    switch (refusal) {
    case Refusal::None:
        return {};
    case Refusal::NotAFile:
        return tr("写真のファイルではありません（フォルダーなどは選べません）。");
    case Refusal::Vanished:
        return tr("ファイルを読めませんでした。移動したか消えたか、読む許可がありません。");
    case Refusal::FileTooBig:
        return tr("ファイルが大きすぎます（%1 MB まで）。").arg(rules::MaxFileBytes / (1024 * 1024));
    case Refusal::NotAPicture:
        return tr("写真のファイルではありません。");
    case Refusal::UnsupportedType:
        return tr("この種類の画像は読めません（iPhone などの HEIC も読めません）。"
                  "JPEG か PNG で保存してから選んでください。");
    case Refusal::Corrupt:
        return tr("ファイルが壊れているか、途中で切れています。");
    case Refusal::TooLarge:
        return tr("画像が大きすぎて読み込めません。小さくしてから選んでください。");
    case Refusal::TooSmall:
        return tr("写真が小さすぎます（短い辺が %1 ピクセル以上の写真にしてください）。").arg(rules::BoardSide);
    case Refusal::AlbumFull:
        return tr("写真がいっぱいです（%1 枚まで）。いらない写真を消してから追加してください。")
            .arg(rules::MaxPictures);
    case Refusal::CannotStore:
        return tr("写真を保存できませんでした。ディスクの空きか、保存先のフォルダーを確かめてください。");
    }
    return {};
}

} // namespace album
