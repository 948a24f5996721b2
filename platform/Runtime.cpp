#include "Runtime.h"
#include "Fonts.h"
#include "Forms.h"
#include "InputGate.h"
#include "MessageBox.h"
#include "core/RuntimeError.h"
#include "RuntimeInternal.h"

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <vector>
#ifdef Q_OS_UNIX
#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>
#endif

namespace platform {

namespace {
std::function<void(const QString &)> messageBoxHandler;
std::function<void()> endHandler;
int screenWidthPx = 0;
int screenHeightPx = 0;
double screenRatio = 0;
bool ending = false;
#ifdef Q_OS_UNIX
int terminationPipe[2] = {-1, -1};

void noteTermination(int)
{
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(terminationPipe[1], &byte, 1);
    errno = saved;
}

// Asked to end (a session's logout, `kill`): the program ends as after its
// last window, in order, so that what it is writing is finished first.
void endWhenAsked(QObject *owner)
{
    if (::pipe2(terminationPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    auto *notifier = new QSocketNotifier(terminationPipe[0], QSocketNotifier::Read, owner);
    QObject::connect(notifier, &QSocketNotifier::activated, [] {
        char bytes[16];
        while (::read(terminationPipe[0], bytes, sizeof bytes) > 0) {
        }
        Forms::closeAll();
        programEnds(0);
    });
    struct sigaction action {};
    action.sa_handler = noteTermination;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, nullptr);
}
#endif
} // namespace

void runHandler(const std::function<void()> &handler)
{
    try {
        handler();
    } catch (const RuntimeError &error) {
        showMessage(error.description());
        endProgram();
    } catch (const std::exception &error) {
        showMessage(RuntimeError::tr("実行時エラー:") + QStringLiteral("\n\n") + QString::fromLocal8Bit(error.what()));
        endProgram();
    }
}

void showMessage(const QString &text)
{
    if (messageBoxHandler) {
        const InputGate::Hold open(inputGate(), InputGate::Holder::Box);
        messageBoxHandler(text);
        return;
    }
    MessageBox box(QMessageBox::NoIcon, text);
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
}

void endProgram()
{
    if (endHandler) {
        endHandler();
        return;
    }
    if (ending)
        return;
    ending = true;
    Forms::closeAll();
    programEnds(1);
}

void programEnds(int exitCode)
{
    if (endHandler) {
        endHandler();
        return;
    }
    QCoreApplication::exit(exitCode);
}

namespace {
QSize screenPixels()
{
    if (screenWidthPx > 0)
        return {screenWidthPx, screenHeightPx};
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        return screen->geometry().size();
    return {800, 600};
}
} // namespace

bool screenPretended()
{
    return screenWidthPx > 0;
}

double pretendedDevicePixelRatio()
{
    return screenRatio;
}

void pretendScreen(int width, int height, double devicePixelRatio)
{
    screenWidthPx = width;
    screenHeightPx = height;
    screenRatio = devicePixelRatio;
}

int screenPixelWidth()
{
    return screenPixels().width();
}

int screenPixelHeight()
{
    return screenPixels().height();
}

void testing::setMessageBoxHandler(std::function<void(const QString &)> handler)
{
    messageBoxHandler = std::move(handler);
}

void testing::setEndHandler(std::function<void()> handler)
{
    endHandler = std::move(handler);
}

void testing::setScreenPixels(int width, int height)
{
    pretendScreen(width, height, 0);
}

namespace {
// While Qt opens the window system, what it says is held: where no platform
// plug-in opens a display it ends with a fatal message and an abort (status
// 134, a core dump and advice to reinstall), and a person needs one plain
// line instead; where one does, what was held is said after all.
class WindowSystemOpening {
public:
    explicit WindowSystemOpening(const std::function<QString()> &noDisplay)
    {
        s_noDisplay = noDisplay;
        m_previous = qInstallMessageHandler(hold);
    }
    ~WindowSystemOpening()
    {
        qInstallMessageHandler(m_previous);
        std::vector<Message> held;
        {
            const std::lock_guard<std::mutex> lock(s_mutex);
            held.swap(s_held);
        }
        for (const Message &message : held)
            m_previous(message.type, QMessageLogContext(message.file, message.line, message.function, message.category),
                       message.text);
    }
    WindowSystemOpening(const WindowSystemOpening &) = delete;
    WindowSystemOpening &operator=(const WindowSystemOpening &) = delete;

private:
    struct Message {
        QtMsgType type;
        const char *file; // Qt's own, static
        int line;
        const char *function;
        const char *category;
        QString text;
    };
    static void hold(QtMsgType type, const QMessageLogContext &context, const QString &text)
    {
        if (type == QtFatalMsg) {
            // Qt aborts once this returns: end first, as the program ends
            // where no display answers.
            const QString line = (s_noDisplay ? s_noDisplay() : QStringLiteral("tanapiko: no display")) + QLatin1Char('\n');
            std::fputs(line.toLocal8Bit().constData(), stderr);
            std::fflush(stderr);
            std::_Exit(1);
        }
        const std::lock_guard<std::mutex> lock(s_mutex);
        s_held.push_back({type, context.file, context.line, context.function, context.category, text});
    }

    QtMessageHandler m_previous = nullptr;
    static inline std::function<QString()> s_noDisplay;
    static inline std::mutex s_mutex;
    static inline std::vector<Message> s_held;
};
} // namespace

int run(int &argc, char **argv, const std::function<std::shared_ptr<void>()> &startup,
        const std::function<QString()> &noDisplay)
{
    QApplication::setAttribute(Qt::AA_SynthesizeMouseForUnhandledTouchEvents, true);
    std::optional<WindowSystemOpening> opening(std::in_place, noDisplay);
    QApplication app(argc, argv);
    opening.reset();
    QApplication::setApplicationName(QStringLiteral("tanapiko"));
    QApplication::setOrganizationName(QStringLiteral("tanapiko"));
    // The program ends when its last form is unloaded, not when a window
    // happens to be closed for a moment between two forms.
    QApplication::setQuitOnLastWindowClosed(false);
    installFontSubstitutes();
#ifdef Q_OS_UNIX
    endWhenAsked(&app);
#endif
    std::shared_ptr<void> program;
    runHandler([&] { program = startup(); });
    if (ending || !Forms::anyLoaded())
        return ending ? 1 : 0;
    return app.exec();
}

} // namespace platform
