#include "DesignPictures.h"

#include <QFile>
#include <QtCore/qglobal.h>

static void initDesignPictures()
{
    // The pictures are linked in from a static library; make sure they are
    // registered before the first window asks for them.
    static const bool done = [] {
        Q_INIT_RESOURCE(assets);
        return true;
    }();
    (void)done;
}

namespace designPictures {

namespace {
QString translationInUse;

platform::Picture load(const QString &name)
{
    initDesignPictures();
    return platform::loadPicture(QStringLiteral(":/design/") + name);
}
} // namespace

platform::Picture thumbnail(int n)
{
    return load(n == 7 ? QStringLiteral("thumb7.jpg") : QStringLiteral("thumb%1.gif").arg(n));
}

platform::Picture notice()
{
    const QString translated = QStringLiteral("notice_%1.jpg").arg(translationInUse);
    initDesignPictures();
    if (!translationInUse.isEmpty() && QFile::exists(QStringLiteral(":/design/") + translated))
        return load(translated);
    return load(QStringLiteral("notice.jpg"));
}
platform::Picture logo() { return load(QStringLiteral("logo.gif")); }
platform::Picture icon() { return load(QStringLiteral("icon.ico")); }

void useTranslation(const QString &translation)
{
    translationInUse = translation;
}

} // namespace designPictures
