#pragma once
// What every control on a form has: a place and size in twips, visibility,
// enabled state and a place in the stacking order.
#include "Basic.h"

#include <QPointer>
#include <QString>

class QWidget;

namespace platform {

// A form or a frame: something controls lie in.
class Container {
public:
    virtual ~Container() = default;
    virtual QWidget *containerWidget() const = 0;
};

class Control {
public:
    virtual ~Control();
    Control(const Control &) = delete;
    Control &operator=(const Control &) = delete;

    Single Left() const { return m_left; }
    Single Top() const { return m_top; }
    Single Width() const { return m_width; }
    Single Height() const { return m_height; }
    void setLeft(Single left);
    void setTop(Single top);
    void setWidth(Single width);
    void setHeight(Single height);
    // Left and top together; the size stays.
    void Move(Single left, Single top);
    void setBounds(Single left, Single top, Single width, Single height);

    bool Visible() const { return m_visible; }
    void setVisible(bool visible);
    bool Enabled() const { return m_enabled; }
    void setEnabled(bool enabled);

    // 0: to the front. 1: to the back, behind every other window-like
    // control but still above labels and images, which are painted on the
    // form itself.
    void ZOrder(int position = 0);

    void setToolTipText(const QString &text);
    void setAccessibleName(const QString &name);

    QWidget *widget() const; // the layer's and tests' way to the Qt widget

protected:
    // Labels and images are lightweight: they lie on the form's surface,
    // under every button and picture box.
    Control(QWidget *widget, bool lightweight);
    void copySettingsFrom(const Control &other);
    virtual void sizeChanged() {}
    void setSizeFromPixels(int width, int height); // for AutoSize

private:
    void applyGeometry();
    void stackBehindWindows();

    QPointer<QWidget> m_widget;
    bool m_lightweight;
    Single m_left = 0;
    Single m_top = 0;
    Single m_width = 0;
    Single m_height = 0;
    bool m_visible = true;
    bool m_enabled = true;
};

// Focus order, first to last.
void setTabOrder(std::initializer_list<const Control *> controls);

} // namespace platform
