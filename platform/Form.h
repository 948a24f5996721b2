#pragma once
// A window: its controls, a drawing surface under them that keeps what is
// drawn, and the events of the window itself.
#include "Color.h"
#include "Control.h"
#include "Picture.h"
#include "core/Outline.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class QWidget;

namespace platform {

class FormWidget;
class InputGate;

// The screen a window stands on: its size in logical pixels (after the
// desktop's own scaling) and how many device pixels make one.
struct ScreenMetrics {
    int width = 0;
    int height = 0;
    double devicePixelRatio = 1;
    bool operator==(const ScreenMetrics &) const = default;
};

class Form : public Container {
public:
    // `gate`: what the window asks before it hands a person's input, a
    // drop or its close box to the game; the program's own by default.
    // `zoom`: how much larger than its design it is drawn, it and every
    // control on it.
    explicit Form(InputGate &gate, Zoom zoom = Zoom());
    explicit Form(Zoom zoom = Zoom());
    ~Form() override;
    Form(const Form &) = delete;
    Form &operator=(const Form &) = delete;

    // Loads the window the first time (onLoad runs before it shows),
    // then shows it, modeless; returns at once.
    void show();
    // Closes the window; when no window is loaded any more, the program ends.
    void unload();
    bool isLoaded() const { return m_loaded; }
    // Told once the window has been loaded, before it shows, and once it
    // has been unloaded, by whatever closed it.
    std::function<void()> onLoaded;
    std::function<void()> onUnloaded;

    void setTitle(const QString &title);
    QString title() const;
    Twips width() const { return m_width; }
    Twips height() const { return m_height; }
    void setWidth(Twips width);
    void setHeight(Twips height);
    void setBackColor(Color color);

    // A one-pixel line on the window's surface, under its controls, from
    // (x1, y1) to (x2, y2) in twips. It stays until clearDrawing().
    void drawLine(Twips x1, Twips y1, Twips x2, Twips y2, Color color);
    void clearDrawing();
    struct Stroke {
        Twips x1, y1, x2, y2;
        Color color;
    };
    const std::vector<Stroke> &drawing() const { return m_drawing; }
    // A line of straight steps and curves from `start`, in twips, as wide
    // as drawLine's and smooth; it stays until clearDrawing().
    void drawCurve(TwipsPoint start, const std::vector<OutlineStep> &steps, Color color);
    struct Curve {
        TwipsPoint start;
        std::vector<OutlineStep> steps;
        Color color;
    };
    const std::vector<Curve> &curves() const { return m_curves; }

    // The part `from` of a picture (its own twips) laid on the surface at
    // `into`, under the lines and the controls, `opacity` (0 ... 1) of it
    // over the window's colour. It stays until clearUnderlay().
    void setUnderlay(const Picture &picture, const TwipsRect &from, const TwipsRect &into, double opacity);
    void clearUnderlay();
    bool hasUnderlay() const { return !m_underlay.picture.isNull(); }
    TwipsRect underlayArea() const { return m_underlay.into; }

    // A control of this window has the focus, put there by the keyboard.
    bool focusFromKeyboard() const;

    // The window belongs to `owner`: a window of it that stays above it
    // (and above the panel it covers), with no task bar entry of its own.
    // Set before it is first shown; the owner must outlive it.
    void setOwner(const Form &owner);

    // The gate the window's input waits on.
    InputGate &gate() const { return m_gate; }
    Zoom zoom() const override { return m_zoom; }
    // The size of the screen the window is on, in twips at its zoom.
    Twips screenWidth() const;
    Twips screenHeight() const;
    ScreenMetrics screenMetrics() const;
    // Told, once the window is on the screen, when the screen it is on
    // changes: it went to another screen (the one it was on unplugged, say),
    // or its screen's size or density changed.
    std::function<void()> onScreenChanged;
    // Shown, the window goes to the screen `other` is on now.
    void putOnScreenOf(const Form &other);
    bool isMinimized() const;

    QWidget *containerWidget() const override;
    QWidget *window() const; // for the layer and tests

protected:
    enum class Frame {
        FullScreen, // the whole screen, over the desktop's panels: nothing of it is cut off
        NoTitleBar,  // a thin fixed frame, no title bar, no task bar button
    };
    void setFrameStyle(Frame frame);
    void setIcon(const Picture &icon);

    // Runs once, before the window is first shown.
    virtual void onLoad() {}
    // Runs each time show() has put the window on the screen, active.
    virtual void onShown() {}
    // A key that produces a character; `character` is its code.
    virtual void onKeyPress(int character) { (void)character; }
    // Inside onKeyPress: the key is held down and this is its repeat.
    bool keyIsRepeat() const { return m_keyIsRepeat; }
    // The window's close box: the same as unloading it.
    virtual void onClose() { unload(); }
    // Files dropped on the window, once setAcceptsFiles(true): their full paths.
    void setAcceptsFiles(bool accepts);
    virtual void onFilesDropped(const QStringList &paths) { (void)paths; }
    // Tab (forward) or Shift+Tab while no control of the window has the
    // focus, after a click on the window itself say: true when the window
    // put the focus somewhere itself.
    virtual bool onTabFromNowhere(bool forward)
    {
        (void)forward;
        return false;
    }

private:
    friend class FormWidget;
    void placeOnScreen();

    InputGate &m_gate;
    Zoom m_zoom;
    FormWidget *m_widget;
    Frame m_frame = Frame::NoTitleBar;
    bool m_loaded = false;
    bool m_shownOnce = false;
    bool m_keyIsRepeat = false;
    Twips m_width = 0;
    Twips m_height = 0;
    std::vector<Stroke> m_drawing;
    std::vector<Curve> m_curves;
    struct Underlay {
        Picture picture;
        TwipsRect from;
        TwipsRect into;
        double opacity = 0;
    } m_underlay;
};

} // namespace platform
