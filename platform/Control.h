#pragma once
// What every control on a form has: a place and size in twips, visibility,
// enabled state and a place in the stacking order.
#include "Zoom.h"
#include "core/Numbers.h"

#include <QPointer>
#include <QString>
#include <vector>

class QWidget;

namespace platform {

class OwnerLink;

// A form or a frame: something controls lie in, at its window's zoom.
class Container {
public:
    virtual ~Container() = default;
    virtual QWidget *containerWidget() const = 0;
    virtual Zoom zoom() const = 0;
};

class Control {
public:
    virtual ~Control();
    Control(const Control &) = delete;
    Control &operator=(const Control &) = delete;

    Twips left() const { return m_left; }
    Twips top() const { return m_top; }
    Twips width() const { return m_width; }
    Twips height() const { return m_height; }
    void setLeft(Twips left);
    void setTop(Twips top);
    void setWidth(Twips width);
    void setHeight(Twips height);
    // Left and top together; the size stays.
    void move(Twips left, Twips top);
    void setGeometry(Twips left, Twips top, Twips width, Twips height);

    bool isVisible() const { return m_visible; }
    void setVisible(bool visible);
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled);

    // In front of every other control of its kind.
    void bringToFront();
    // Behind every other button and picture box, but still above labels and
    // images, which are painted on the window itself.
    void sendToBack();

    void setToolTip(const QString &text);
    void setAccessibleName(const QString &name);
    QString accessibleName() const;

    // Whether Tab (or a switch) can bring the keyboard's focus here; a
    // click never does, so no ring shows for the mouse.
    void setTakesFocus(bool takesFocus);
    bool takesFocus() const;
    void setFocus();
    bool hasFocus() const;

    QWidget *widget() const; // the layer's and tests' way to the Qt widget
    // Its window's, given when it was made.
    Zoom zoom() const { return m_zoom; }

protected:
    // Labels and images are lightweight: they lie on the form's surface,
    // under every button and picture box.
    Control(const Container &parent, QWidget *widget, bool lightweight);
    void copySettingsFrom(const Control &other);
    virtual void sizeChanged() {}
    void setSizeFromPixels(int width, int height); // for AutoSize
    // Gives the widget (an OwnedWidget) its way back to this control, cut
    // again when the control goes. Called from the kind's own constructor:
    // the widget's events must not reach a control that is not yet whole.
    void linkWidget(OwnerLink &widget);

private:
    void applyGeometry();
    void stackBehindWindows();

    QPointer<QWidget> m_widget;
    OwnerLink *m_link = nullptr; // the widget's, while m_widget lives
    bool m_lightweight;
    Zoom m_zoom;
    Twips m_left = 0;
    Twips m_top = 0;
    Twips m_width = 0;
    Twips m_height = 0;
    bool m_visible = true;
    bool m_enabled = true;
};

// Focus order, first to last.
void setTabOrder(std::initializer_list<const Control *> controls);
void setTabOrder(const std::vector<const Control *> &controls);

} // namespace platform
