#pragma once
// A box with a border that shows a picture and keeps what is painted into
// it, and reports the mouse in twips.
#include "Control.h"
#include "Picture.h"

#include <functional>
#include <vector>

namespace platform {

class PictureBoxWidget;

class PictureBox : public Control {
public:
    explicit PictureBox(const Container &parent);
    ~PictureBox() override;

    const platform::Picture &Picture() const { return m_picture; }
    void setPicture(const platform::Picture &picture);

    void setBorder(bool fixedSingle3D); // 2 pixels on each side
    void setBackColor(Long color);

    // The inner size, border taken off, in twips.
    Single ScaleWidth() const;
    Single ScaleHeight() const;

    // Copy the source rectangle (x2, y2, w2, h2) of a picture into this
    // box's rectangle (x1, y1, w1, h1), all in twips, inner coordinates.
    // What is painted stays until the box goes.
    static constexpr Long SourceCopy = 0xCC0020;
    void PaintPicture(const platform::Picture &source, Single x1, Single y1, Single w1, Single h1,
                      Single x2, Single y2, Single w2, Single h2, Long rasterOp = SourceCopy);

    // Button: 1 left, 2 right, 4 middle. Shift: 1 Shift, 2 Ctrl, 4 Alt.
    // X, Y: twips from the box's top left corner.
    using MouseHandler = std::function<void(Integer Button, Integer Shift, Single X, Single Y)>;
    MouseHandler MouseDown;
    MouseHandler MouseMove;
    MouseHandler MouseUp;

    // A new element of a control array: every setting of the template,
    // none of its painting, and hidden.
    void copyDesignOf(const PictureBox &templateBox);

    struct Painting {
        platform::Picture source;
        Single x1, y1, w1, h1, x2, y2, w2, h2;
    };
    const std::vector<Painting> &paintings() const { return m_paintings; }

private:
    friend class PictureBoxWidget;
    PictureBoxWidget *m_box;
    platform::Picture m_picture;
    std::vector<Painting> m_paintings;
    bool m_border = false;
    Long m_backColor;
};

} // namespace platform
