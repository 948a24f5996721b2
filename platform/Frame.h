#pragma once
// A group frame with a caption on its top edge; controls can lie in it,
// and a click on its free area is its own.
#include "Control.h"
#include "Fonts.h"

#include <functional>

namespace platform {

class FrameWidget;

class Frame : public Control, public Container {
public:
    explicit Frame(const Container &parent);
    ~Frame() override;

    void setCaption(const QString &caption);
    QString Caption() const;
    void setFont(const Font &font);
    void setForeColor(Long color);
    void setBackColor(Long color);

    QWidget *containerWidget() const override;

    std::function<void()> Click;

private:
    FrameWidget *m_frame;
};

} // namespace platform
