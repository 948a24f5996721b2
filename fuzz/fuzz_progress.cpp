// The progress file is the one input a person can fill with anything: a
// parent's editor (UTF-8 with a mark, UTF-16, full-width digits), a
// half-copied backup, a disk gone bad. Whatever it holds, reading it gives
// a level from 0 to 7 or "unreadable", never a crash, the game's own
// reader agrees with the file loading, and reading leaves the file as it
// was. A save over whatever it holds never lowers a level the file holds,
// and replaces anything else with the level saved, after keeping what
// held no level, whole, in re.ken.unreadable.
#include "progress/LevelText.h"
#include "progress/ProgressFile.h"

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
progress::GameFiles files{QString()}; // the fuzzer's folder as the program's
QString file;
QString kept; // where a save keeps content that held no level

[[noreturn]] void broken(const char *what)
{
    std::fprintf(stderr, "broken promise: %s\n", what);
    std::abort();
}

void writeProgress(const QByteArray &content)
{
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(content) != content.size())
        broken("cannot write the progress file");
}

QByteArray readBack(const QString &path)
{
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly))
        broken("cannot read a file back");
    return in.readAll();
}

QByteArray readProgress()
{
    return readBack(file);
}

// The levels the game plays: the pictures cleared, 0 to 7.
constexpr progress::LevelRange levels{0, 7};

bool isLevel(std::optional<platform::Integer> value)
{
    return value && *value >= levels.lowest && *value <= levels.highest;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // Memory-backed when there is one: every input is written as a file.
    const QString base = QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm") : QDir::tempPath();
    folder = QStringLiteral("%1/tanapiko-fuzz-%2").arg(base).arg(::getpid());
    QDir().mkpath(folder);
    files = progress::GameFiles(QDir::toNativeSeparators(folder));
    file = files.besideProgram(QStringLiteral("re.ken"));
    kept = file + QStringLiteral(".unreadable");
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

    // Loading the file: the level it holds when it is one from 0 to 7,
    // otherwise "unreadable", with the reason. Only the first part of a
    // long file is read, and the file stays as it was.
    writeProgress(content);
    const std::optional<platform::Integer> expected =
        size > std::size_t(progress::MaxLevelFileRead)
            ? progress::parseLevelText(content.left(progress::MaxLevelFileRead))
            : parsed;
    const progress::LevelRead read = progress::readLevel(files, levels);
    if (read.path != file)
        broken("the file read is not the progress file");
    if (isLevel(expected)) {
        if (read.outcome != progress::LevelRead::Outcome::Read || read.level != *expected)
            broken("the file gives another level than its text");
    } else {
        if (read.outcome != progress::LevelRead::Outcome::Unreadable)
            broken("a file without a level from 0 to 7 was not unreadable");
        if (read.reason.isEmpty())
            broken("an unreadable file without a reason");
    }
    if (readProgress() != content)
        broken("reading changed the file");

    // Saving over it: a level from 0 to 7, taken from the input's last byte.
    const auto level = static_cast<platform::Integer>(size == 0 ? 0 : data[size - 1] % 8);
    const bool keepsFile = isLevel(expected) && *expected > level;
    QFile::remove(kept);
    const progress::LevelWrite write = progress::writeLevel(files, level, levels);
    if (!write.written)
        broken("a save failed");
    if (write.kept != (keepsFile ? *expected : level))
        broken("a save reports another level than the one kept");
    if (keepsFile) {
        if (readProgress() != content)
            broken("a save lowered the level, or touched a file holding a higher one");
    } else if (readProgress() != progress::levelText(level)) {
        broken("a save did not write its level");
    }
    // What held no level is kept, whole; a level, or nothing, is not.
    if (!isLevel(expected) && size > 0) {
        if (readBack(kept) != content)
            broken("content without a level was not kept whole before the save");
    } else if (QFile::exists(kept)) {
        broken("a copy was kept of a file that held a level, or nothing");
    }
    const progress::LevelRead after = progress::readLevel(files, levels);
    if (after.outcome != progress::LevelRead::Outcome::Read || after.level != write.kept)
        broken("the level kept does not read back");
    return 0;
}
