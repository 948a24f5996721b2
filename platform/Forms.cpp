#include "Forms.h"
#include "Runtime.h"
#include "RuntimeInternal.h"

#include <QCoreApplication>
#include <QTimer>
#include <QWidget>
#include <algorithm>

namespace platform::Forms {

namespace {
std::vector<Form *> &loaded()
{
    static std::vector<Form *> forms;
    return forms;
}
bool endCheckPending = false;
} // namespace

std::vector<std::unique_ptr<Form>> &defaultInstances()
{
    static std::vector<std::unique_ptr<Form>> instances;
    return instances;
}

bool anyLoaded()
{
    return !loaded().empty();
}

int loadedCount()
{
    return static_cast<int>(loaded().size());
}

void bringToFront()
{
    if (loaded().empty())
        return;
    QWidget *window = loaded().back()->window();
    window->show();
    window->raise();
    window->activateWindow();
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

void destroyAll()
{
    loaded().clear();
    defaultInstances().clear();
}

} // namespace platform::Forms
