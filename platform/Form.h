#pragma once
// A window: its controls, a drawing surface under them that keeps what is
// drawn, and the events of the window itself.
#include "Basic.h"
#include "Control.h"
#include "Picture.h"

#include <QString>
#include <memory>
#include <vector>

class QWidget;

namespace platform {

class FormWidget;

class Form : public Container {
public:
    Form();
    ~Form() override;
    Form(const Form &) = delete;
    Form &operator=(const Form &) = delete;

    // Loads the window the first time (Form_Load runs before it shows),
    // then shows it, modeless; returns at once.
    void Show();
    // Closes the window; when no window is loaded any more, the program ends.
    void Unload();
    bool isLoaded() const { return m_loaded; }

    void setCaption(const QString &caption);
    QString Caption() const;
    Single Width() const { return m_width; }
    Single Height() const { return m_height; }
    void setWidth(Single width);
    void setHeight(Single height);
    void setBackColor(Long color);

    // A white, one-pixel line on the window's surface, under its controls,
    // from (x1, y1) to (x2, y2) in twips. It stays until Cls.
    void Line(Single x1, Single y1, Single x2, Single y2, Long color);
    void Cls();
    struct Stroke {
        Single x1, y1, x2, y2;
        Long color;
    };
    const std::vector<Stroke> &drawing() const { return m_drawing; }

    QWidget *containerWidget() const override;
    QWidget *window() const; // for the layer and tests

protected:
    enum class Frame {
        FixedSingle, // title bar, close box, no resizing, no minimise or maximise
        NoTitleBar,  // a thin fixed frame, no title bar, no task bar button
    };
    void setFrameStyle(Frame frame);
    void setKeyPreview(bool keyPreview);
    void setIcon(const Picture &icon);

    virtual void Form_Load() {}
    // A key that produces a character; KeyAscii is its code.
    virtual void Form_KeyPress(Integer KeyAscii) { (void)KeyAscii; }
    // The window's close box: the same as unloading it.
    virtual void Form_Close() { Unload(); }

private:
    friend class FormWidget;
    void placeOnScreen();

    FormWidget *m_widget;
    bool m_loaded = false;
    bool m_shownOnce = false;
    Single m_width = 0;
    Single m_height = 0;
    std::vector<Stroke> m_drawing;
};

} // namespace platform
