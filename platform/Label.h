#pragma once
// A line of text on the form's surface.
#include "Control.h"
#include "Fonts.h"

namespace platform {

class LabelWidget;

class Label : public Control {
public:
    enum class Alignment { Left = 0, Right = 1, Center = 2 };

    explicit Label(const Container &parent);
    ~Label() override;

    QString Caption() const { return m_caption; }
    void setCaption(const QString &caption);
    void setFont(const Font &font);
    void setForeColor(Long color);
    void setBackColor(Long color);
    void setTransparent(bool transparent); // BackStyle 0
    void setAlignment(Alignment alignment);
    void setAutoSize(bool autoSize); // the size follows the caption

private:
    void fitCaption();

    LabelWidget *m_label;
    QString m_caption;
    bool m_autoSize = false;
};

} // namespace platform
