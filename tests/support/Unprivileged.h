#pragma once
// Running a piece of a test in a forked child that has given up root first:
// root writes anywhere, whatever the permissions say. POSIX only.
#include <QMap>
#include <QString>
#include <QStringList>

#include <cstdio>
#include <grp.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

// The user and group id of "nobody".
constexpr uid_t NobodyId = 65534;

// One "key=value" line of a child's report.
inline QString reportLine(const QString &key, const QString &value)
{
    return key + QLatin1Char('=') + value + QLatin1Char('\n');
}

// Runs body in a child process; when drop is set and we are root, the child
// first becomes user and group `id` (exit 3 if it cannot). body returns
// "key=value" lines (see reportLine); they come back as a map, with the
// child's exit status added as "exit" (4: the report could not be sent).
template <class Body>
QMap<QString, QString> inChild(bool drop, uid_t id, Body body)
{
    int fds[2];
    if (::pipe(fds) != 0)
        return {{QStringLiteral("exit"), QStringLiteral("no pipe")}};
    // Nothing buffered may be written twice, by the child as well.
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        if (drop && ::geteuid() == 0
            && (::setgroups(0, nullptr) != 0 || ::setgid(id) != 0 || ::setuid(id) != 0))
            ::_exit(3);
        const QByteArray report = body().toUtf8();
        qsizetype done = 0;
        while (done < report.size()) {
            const ssize_t n = ::write(fds[1], report.constData() + done, size_t(report.size() - done));
            if (n <= 0)
                ::_exit(4);
            done += n;
        }
        ::_exit(0);
    }
    ::close(fds[1]);
    QByteArray report;
    char buffer[4096];
    ssize_t n;
    while ((n = ::read(fds[0], buffer, sizeof buffer)) > 0)
        report.append(buffer, n);
    ::close(fds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    QMap<QString, QString> values;
    for (const QString &entry : QString::fromUtf8(report).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const qsizetype eq = entry.indexOf(QLatin1Char('='));
        values.insert(entry.left(eq), entry.mid(eq + 1));
    }
    values.insert(QStringLiteral("exit"),
                  WIFEXITED(status) ? QString::number(WEXITSTATUS(status)) : QStringLiteral("signal"));
    return values;
}
