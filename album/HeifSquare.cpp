#include "HeifSquare.h"
#include "heif/HeifEntry.h"

#include "platform/core/ProgramFolder.h"

#include <QLibrary>

#include <mutex>

namespace album {

namespace {

// The reader is looked for in one place only, plugins/ in the program's
// own folder (in the build tree as when installed): never the current
// folder, the environment or a path from a photo.
tanapiko_heif_square_entry readerEntry()
{
    static std::mutex mutex;
    static QString lookedIn; // the program's folder when it was looked for
    static tanapiko_heif_square_entry entry = nullptr;
    const QString folder = platform::programFolder();
    const std::lock_guard<std::mutex> lock(mutex);
    // Looked for once; again only if the program's folder is another (a test's).
    if (folder != lookedIn) {
        lookedIn = folder;
        entry = nullptr;
        if (!folder.isEmpty()) {
            // Never unloaded: the QLibrary going leaves the library loaded.
            QLibrary library(folder + QStringLiteral("/plugins/" TANAPIKO_HEIF_READER_FILE));
            entry = reinterpret_cast<tanapiko_heif_square_entry>(library.resolve(TANAPIKO_HEIF_ENTRY));
        }
    }
    return entry;
}

} // namespace

HeifSquare decodeHeifSquare(const QByteArray &bytes)
{
    const tanapiko_heif_square_entry entry = readerEntry();
    if (!entry)
        return {QImage(), Refusal::UnsupportedType}; // as a HEIF whose codec is missing here
    HeifSquare square;
    entry(&bytes, &square);
    return square;
}

} // namespace album
