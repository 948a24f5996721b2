// The progress file is the one input a person can fill with anything: a
// parent's editor, a half-copied backup, a disk gone bad. Whatever it
// holds, reading it gives a level or the read message, never a crash, and
// the game's own reader agrees with the file loading.
#include "progress/LevelText.h"
#include "progress/ProgressFile.h"
#include "platform/Runtime.h"
#include "platform/RuntimeError.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QStringList>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <unistd.h>

namespace {

QString folder;
QStringList messages;

[[noreturn]] void broken(const char *what)
{
    std::fprintf(stderr, "broken promise: %s\n", what);
    std::abort();
}

std::optional<platform::Integer> parse(const QByteArray &content)
{
    try {
        return progress::parseLevelText(content);
    } catch (const platform::RuntimeError &) {
        return std::nullopt;
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // Memory-backed when there is one: every input is written as a file.
    const QString base = QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm") : QDir::tempPath();
    folder = QStringLiteral("%1/tanapiko-fuzz-%2").arg(base).arg(::getpid());
    QDir().mkpath(folder);
    platform::testing::setAppPath(QDir::toNativeSeparators(folder));
    platform::testing::setMessageBoxHandler([](const QString &text) { messages << text; });
    platform::testing::setEndHandler([] { broken("the program ended"); });
    std::atexit([] { QDir(folder).removeRecursively(); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray content(reinterpret_cast<const char *>(data), qsizetype(size));
    const std::optional<platform::Integer> parsed = parse(content);

    // What the game writes, it reads back.
    if (size >= 2) {
        const auto level = static_cast<platform::Integer>(data[0] | (data[1] << 8));
        if (parse(progress::levelText(level)) != level)
            broken("a written level does not read back");
    }

    // Loading the file: the level it holds, or the message and the level
    // left as it was. Only the first part of a long file is read.
    QFile file(folder + QStringLiteral("/re.ken"));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(content) != content.size())
        broken("cannot write the progress file");
    file.close();
    const std::optional<platform::Integer> expected =
        size > std::size_t(progress::MaxLevelFileRead) ? parse(content.left(progress::MaxLevelFileRead)) : parsed;
    constexpr platform::Integer Untouched = 1234;
    Module1::level = Untouched;
    messages.clear();
    Module1::LoadLevel();
    if (expected) {
        if (!messages.isEmpty() || Module1::level != *expected)
            broken("the file gives another level than its text");
    } else {
        if (messages != QStringList{QStringLiteral("読込エラーです。")} || Module1::level != Untouched)
            broken("an unreadable file did not give the read message, or changed the level");
    }
    return 0;
}
