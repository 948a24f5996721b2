#include "Forms.h"
#include "Runtime.h"
#include "RuntimeInternal.h"
#include "TestScreen.h"
#include "X11Activation.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <vector>

namespace platform::Forms {

std::vector<Form *> &loaded()
{
    static std::vector<Form *> forms;
    return forms;
}

namespace {
bool endCheckPending = false;
} // namespace

bool anyLoaded()
{
    return !loaded().empty();
}

int loadedCount()
{
    return static_cast<int>(loaded().size());
}

namespace {
void restoreAndRaise(QWidget *window)
{
    // Only the minimised state goes: a full-screen or maximised window stays so.
    if (window->windowState() & Qt::WindowMinimized)
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
}

// Qt's Wayland plugin hands this variable's token to the compositor at the
// next activation, and then drops it; on X11 the startup id goes on the
// window itself, with the launch's time.
void offerActivationToken(QWidget *window, const QByteArray &token)
{
    if (token.isEmpty())
        return;
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        qputenv("XDG_ACTIVATION_TOKEN", token);
    else
        offerStartupId(window, token);
}
} // namespace

QWidget *frontWindow()
{
    const std::vector<Form *> &forms = loaded();
    for (auto form = forms.rbegin(); form != forms.rend(); ++form)
        if ((*form)->window()->isVisible())
            return (*form)->window();
    return nullptr;
}

Zoom frontZoom()
{
    const std::vector<Form *> &forms = loaded();
    for (auto form = forms.rbegin(); form != forms.rend(); ++form)
        if ((*form)->window()->isVisible())
            return (*form)->zoom();
    return forms.empty() ? Zoom() : forms.back()->zoom();
}

void bringToFront(const QByteArray &activationToken)
{
    QWidget *window = frontWindow();
    // A message box is modal: it goes above the window it belongs to, and
    // is the one activated, or the game would seem frozen under it.
    QWidget *box = QApplication::activeModalWidget();
    if (!window && !box)
        return;
    if (window)
        restoreAndRaise(window);
    QWidget *active = box && box != window ? box : window;
    if (active != window)
        restoreAndRaise(active);
    offerActivationToken(active, activationToken);
    active->activateWindow();
}

void noteLoaded(Form *form)
{
    if (std::find(loaded().begin(), loaded().end(), form) == loaded().end())
        loaded().push_back(form);
}

void noteUnloaded(Form *form)
{
    forget(form);
    if (!loaded().empty() || endCheckPending)
        return;
    // A handler may unload one window and show the next: decide once it
    // has returned.
    endCheckPending = true;
    QTimer::singleShot(0, [] {
        endCheckPending = false;
        if (loaded().empty())
            programEnds(0);
    });
}

void forget(Form *form)
{
    auto &forms = loaded();
    forms.erase(std::remove(forms.begin(), forms.end(), form), forms.end());
}

void closeAll()
{
    const std::vector<Form *> forms = loaded();
    loaded().clear();
    for (Form *form : forms)
        form->unload();
}

} // namespace platform::Forms

namespace platform::testing {

void changeScreen(int width, int height, double devicePixelRatio)
{
    pretendScreen(width, height, devicePixelRatio);
    const std::vector<Form *> forms = Forms::loaded();
    for (Form *form : forms) {
        // One told before may have unloaded another.
        const bool stillLoaded = std::find(Forms::loaded().begin(), Forms::loaded().end(), form) != Forms::loaded().end();
        if (stillLoaded && form->onScreenChanged)
            runHandler(form->onScreenChanged);
    }
}

} // namespace platform::testing
