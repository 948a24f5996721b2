// The progress file is the one input a person can fill with anything: a
// parent's editor, a half-copied backup, a disk gone bad. Whatever it
// holds, reading it gives a level or "unreadable", never a crash, and the
// game's own reader agrees with the file loading.
#include "progress/LevelText.h"
#include "progress/ProgressFile.h"
#include "platform/Runtime.h"

#include <QByteArray>
#include <QDir>
#include <QFile>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <unistd.h>

namespace {

QString folder;

[[noreturn]] void broken(const char *what)
{
    std::fprintf(stderr, "broken promise: %s\n", what);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // Memory-backed when there is one: every input is written as a file.
    const QString base = QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm") : QDir::tempPath();
    folder = QStringLiteral("%1/tanapiko-fuzz-%2").arg(base).arg(::getpid());
    QDir().mkpath(folder);
    platform::testing::setProgramFolder(QDir::toNativeSeparators(folder));
    platform::testing::setMessageBoxHandler([](const QString &) { broken("a message was shown"); });
    platform::testing::setEndHandler([] { broken("the program ended"); });
    std::atexit([] { QDir(folder).removeRecursively(); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray content(reinterpret_cast<const char *>(data), qsizetype(size));
    const std::optional<platform::Integer> parsed = progress::parseLevelText(content);

    // What the game writes, it reads back.
    if (size >= 2) {
        const auto level = static_cast<platform::Integer>(data[0] | (data[1] << 8));
        if (progress::parseLevelText(progress::levelText(level)) != level)
            broken("a written level does not read back");
    }

    // Loading the file: the level it holds, or "unreadable" and no level.
    // Only the first part of a long file is read.
    QFile file(folder + QStringLiteral("/re.ken"));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(content) != content.size())
        broken("cannot write the progress file");
    file.close();
    const std::optional<platform::Integer> expected =
        size > std::size_t(progress::MaxLevelFileRead)
            ? progress::parseLevelText(content.left(progress::MaxLevelFileRead))
            : parsed;
    const progress::LevelRead read = progress::readLevel();
    if (expected) {
        if (read.outcome != progress::LevelRead::Outcome::Read || read.level != *expected)
            broken("the file gives another level than its text");
    } else {
        if (read.outcome != progress::LevelRead::Outcome::Unreadable)
            broken("a file without a level was not unreadable");
    }
    return 0;
}
