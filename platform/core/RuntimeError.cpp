/*
 * Turns a run-time error number into its translated text. The constructor keeps that text as the
 * what() message, and description() adds the numbered heading and any detail for the message box.
 */
#include "RuntimeError.h"

namespace platform {

namespace {
QString textOf(int number)
{
    switch (number) {
    case RuntimeError::Overflow: return RuntimeError::tr("オーバーフローしました。");
    case RuntimeError::SubscriptOutOfRange: return RuntimeError::tr("インデックスが有効範囲にありません。");
    case RuntimeError::FileNotFound: return RuntimeError::tr("ファイルが見つかりません。");
    case RuntimeError::PathFileAccessError: return RuntimeError::tr("パス名が無効です。");
    case RuntimeError::ControlArrayElementMissing: return RuntimeError::tr("コントロール配列の要素が存在しません。");
    case RuntimeError::ObjectAlreadyLoaded: return RuntimeError::tr("オブジェクトは既に読み込まれています。");
    case RuntimeError::CannotUnload: return RuntimeError::tr("この状況ではアンロードできません。");
    case RuntimeError::InvalidPicture: return RuntimeError::tr("ピクチャが不正です。");
    // Any number without its own text, including one outside the enumeration, gets the general
    // application- or object-defined message.
    default: return RuntimeError::tr("アプリケーション定義またはオブジェクト定義のエラーです。");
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
    // The text is the heading with the number, a blank line, the error's text, then the detail on
    // a line of its own when there is one.
    QString text = tr("実行時エラー '%1':").arg(m_number) + QStringLiteral("\n\n") + textOf(m_number);
    if (!m_detail.isEmpty())
        text += QLatin1Char('\n') + m_detail;
    return text;
}

} // namespace platform
