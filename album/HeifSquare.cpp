/*
 * Looks for the HEIF reader's entry function once for each shared Loaded, on the first decode, and
 * hands it the bytes and the square to fill.
 */
#include "HeifSquare.h"
#include "heif/HeifEntry.h"

#include <QLibrary>

#include <mutex>
#include <utility>

namespace album {

struct HeifReader::Loaded {
    QString folder;
    std::once_flag lookedFor;
    tanapiko_heif_square_entry entry = nullptr;
};

HeifReader::HeifReader(QString pluginsFolder) : m_loaded(std::make_shared<Loaded>())
{
    m_loaded->folder = std::move(pluginsFolder);
}

HeifSquare HeifReader::decode(const QByteArray &bytes) const
{
    Loaded &loaded = *m_loaded;
    // call_once makes concurrent first decoders wait for one lookup. A missing folder or symbol
    // leaves entry null for good, so every later decode is refused without looking again.
    std::call_once(loaded.lookedFor, [&loaded] {
        if (loaded.folder.isEmpty())
            return;
        // Never unloaded: the QLibrary going leaves the library loaded.
        QLibrary library(loaded.folder + QStringLiteral("/" TANAPIKO_HEIF_READER_FILE));
        loaded.entry = reinterpret_cast<tanapiko_heif_square_entry>(library.resolve(TANAPIKO_HEIF_ENTRY));
    });
    if (!loaded.entry)
        return {QImage(), Refusal::UnsupportedType}; // as a HEIF whose codec is missing here
    HeifSquare square;
    loaded.entry(&bytes, &square);
    return square;
}

} // namespace album
