#include "CommandLine.h"
#include "DesignZoom.h"
#include "Language.h"
#include "Program.h"
#include "platform/DisplayCheck.h"
#include "platform/Forms.h"
#include "platform/Runtime.h"
#include "platform/SingleInstance.h"
#include "platform/Zoom.h"
#include "platform/core/FileNames.h"

#include <QCoreApplication>

#include <cstdio>
#include <memory>

namespace {
void print(std::FILE *stream, const QString &text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
}

// The token a desktop launcher gives the program it starts, so that the
// window system lets its window come forward.
QByteArray launcherActivationToken()
{
    const QByteArray wayland = qgetenv("XDG_ACTIVATION_TOKEN");
    return wayland.isEmpty() ? qgetenv("DESKTOP_STARTUP_ID") : wayland;
}

// A text in the game's language, which needs an application but no display.
QString inLanguage(int &argc, char **argv, const QString &translation, QString (*text)())
{
    QCoreApplication application(argc, argv);
    language::install(translation);
    const QString translated = text();
    language::install({});
    return translated;
}

QString usageInLanguage(int &argc, char **argv, const QString &translation)
{
    return inLanguage(argc, argv, translation, usageText);
}
} // namespace

int main(int argc, char **argv)
{
    // Answered before anything needs a display.
    // A photo's name may be no UTF-8: its bytes are kept.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << platform::fileNameFromBytes(argv[i]);
    const CommandLine line = parseCommandLine(arguments);
    const QString translation = line.language ? language::translationOfCode(*line.language)
                                              : language::chooseTranslation(language::userLanguages());
    switch (line.action) {
    case CommandLine::Action::ShowHelp:
        print(stdout, usageInLanguage(argc, argv, translation));
        return 0;
    case CommandLine::Action::ShowVersion:
        print(stdout, versionText());
        return 0;
    case CommandLine::Action::RefuseOption:
        print(stderr, line.error + QLatin1Char('\n') + usageInLanguage(argc, argv, translation));
        return 2;
    case CommandLine::Action::RefuseValue:
        print(stderr, line.error + QLatin1Char('\n'));
        return 2;
    case CommandLine::Action::Play:
        break;
    }

    // One game at a time: a second start brings the first to the front, and
    // never waits long on one that does not answer.
    platform::SingleInstance instance(QStringLiteral("tanapiko"));
    platform::SingleInstance::Request request;
    request.activationToken = launcherActivationToken();
    request.files = line.photos;
    if (instance.anotherIsRunning(request)) {
        if (!instance.answered())
            print(stderr, QStringLiteral("tanapiko: the running game does not answer\n"));
        return 0;
    }

    // Said plainly, before Qt would abort for want of one.
    if (!platform::displayReachable(arguments)) {
        print(stderr, inLanguage(argc, argv, translation, noDisplayText) + QLatin1Char('\n'));
        return 1;
    }

    return platform::run(argc, argv, [&] {
        language::install(translation);
        // The zoom asked for, or the one that fills the screen; on a screen
        // that changes, the same rule again.
        const auto zoomFor = [asked = line.zoom](double width, double height) {
            return platform::Zoom(asked ? zoomThatFits(*asked, width, height) : zoomToFill(width, height));
        };
        const double width = platform::screenPixelWidth(), height = platform::screenPixelHeight();
        if (line.zoom && zoomFor(width, height).factor() < *line.zoom)
            print(stderr, QStringLiteral("tanapiko: --zoom %1 does not fit this %2 x %3 screen; drawing at %4\n")
                              .arg(*line.zoom).arg(width).arg(height).arg(zoomFor(width, height).factor(), 0, 'g', 3));
        auto program = std::make_shared<Program>(progress::GameFiles::ofThisProgram(), zoomFor);
        instance.listen([running = std::weak_ptr<Program>(program)](const platform::SingleInstance::Request &asked) {
            platform::Forms::bringToFront(asked.activationToken);
            if (const auto program = running.lock())
                program->handOverPhotos(asked.files);
        });
        program->start(line.photos, line.childGrid, line.childShape);
        return program;
    }, [&] {
        // The application is there but no window system: its words only.
        language::install(translation);
        return noDisplayText();
    });
}
