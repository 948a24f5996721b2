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

namespace platform {

namespace {
std::function<void(const QString &)> messageBoxHandler;
std::function<void()> endHandler;
int screenWidthPx = 0;
int screenHeightPx = 0;
double screenRatio = 0;
bool ending = false;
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

int run(int &argc, char **argv, const std::function<std::shared_ptr<void>()> &startup)
{
    QApplication::setAttribute(Qt::AA_SynthesizeMouseForUnhandledTouchEvents, true);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("tanapiko"));
    QApplication::setOrganizationName(QStringLiteral("tanapiko"));
    // The program ends when its last form is unloaded, not when a window
    // happens to be closed for a moment between two forms.
    QApplication::setQuitOnLastWindowClosed(false);
    installFontSubstitutes();
    std::shared_ptr<void> program;
    runHandler([&] { program = startup(); });
    if (ending || !Forms::anyLoaded())
        return ending ? 1 : 0;
    return app.exec();
}

} // namespace platform
