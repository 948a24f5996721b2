#pragma once
// The built program run to its end in an environment the test chooses: its status and what it wrote.
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// The environment of this process with no display of any kind, and
// `runtime` as the user's runtime folder.
inline QProcessEnvironment withoutDisplay(const QString &runtime)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QLatin1String(name));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    return environment;
}

// How a run ended: its exit status (-1: killed after 20 s, or crashed) and
// its standard output and error as text (UTF-8, as Qt reads the locale's
// text on Unix).
struct ProgramRun {
    int status = -1;
    QString out;
    QString err;
};

inline ProgramRun runProgram(const QString &program, const QStringList &arguments,
                             const QProcessEnvironment &environment)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    ProgramRun result;
    if (!process.waitForFinished(20000)) {
        process.kill();
        process.waitForFinished();
        return result;
    }
    result.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.out = QString::fromUtf8(process.readAllStandardOutput());
    result.err = QString::fromUtf8(process.readAllStandardError());
    return result;
}
