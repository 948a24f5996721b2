#pragma once
// A line of text on the form's surface.
#include "Color.h"
#include "Control.h"
#include "Fonts.h"

#include <QFont>

namespace platform {

class LabelWidget;

class Label : public Control {
public:
    enum class Alignment { Left = 0, Right = 1, Center = 2 };

    explicit Label(const Container &parent);
    ~Label() override;

    QString text() const { return m_text; }
    void setText(const QString &text);
    void setFont(const Font &font);
    void setForeColor(Color color);
    void setBackColor(Color color);
    void setTransparent(bool transparent); // BackStyle 0
    void setAlignment(Alignment alignment);
    void setAutoSize(bool autoSize); // the size follows the text

protected:
    void sizeChanged() override { fitText(); }

private:
    void fitText();

    LabelWidget *m_label;
    QFont m_font; // as designed; smaller only where a fixed size needs it
    QString m_text;
    bool m_autoSize = false;
};

} // namespace platform
