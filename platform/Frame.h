#pragma once
// A group frame with a caption on its top edge; controls can lie in it,
// and a click on its free area is its own.
#include "Color.h"
#include "Control.h"
#include "Fonts.h"

#include <functional>

namespace platform {

class FrameWidget;

class Frame : public Control, public Container {
public:
    explicit Frame(const Container &parent);

    void setTitle(const QString &title);
    QString title() const;
    void setFont(const Font &font);
    void setForeColor(Color color);
    void setBackColor(Color color);

    QWidget *containerWidget() const override;
    Zoom zoom() const override { return Control::zoom(); } // its window's, for the controls in it

    std::function<void()> onClick;

private:
    FrameWidget *m_frame;
};

} // namespace platform
