#include "RuntimeError.h"

namespace platform {

namespace {
QString textOf(int number)
{
    switch (number) {
    case RuntimeError::Overflow: return QStringLiteral("オーバーフローしました。");
    case RuntimeError::SubscriptOutOfRange: return QStringLiteral("インデックスが有効範囲にありません。");
    case RuntimeError::FileNotFound: return QStringLiteral("ファイルが見つかりません。");
    case RuntimeError::PathFileAccessError: return QStringLiteral("パス名が無効です。");
    case RuntimeError::ControlArrayElementMissing: return QStringLiteral("コントロール配列の要素が存在しません。");
    case RuntimeError::ObjectAlreadyLoaded: return QStringLiteral("オブジェクトは既に読み込まれています。");
    case RuntimeError::CannotUnload: return QStringLiteral("この状況ではアンロードできません。");
    case RuntimeError::InvalidPicture: return QStringLiteral("ピクチャが不正です。");
    default: return QStringLiteral("アプリケーション定義またはオブジェクト定義のエラーです。");
    }
}
} // namespace

RuntimeError::RuntimeError(int number, const QString &detail)
    : std::runtime_error(textOf(number).toStdString())
    , m_number(number)
    , m_detail(detail)
{
}

QString RuntimeError::description() const
{
    QString text = QStringLiteral("実行時エラー '%1':\n\n%2").arg(m_number).arg(textOf(m_number));
    if (!m_detail.isEmpty())
        text += QLatin1Char('\n') + m_detail;
    return text;
}

} // namespace platform
