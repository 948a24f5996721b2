#pragma once
// A box with a border that shows a picture and keeps what is painted into
// it, and reports the mouse in twips.
#include "Color.h"
#include "Control.h"
#include "Keys.h"
#include "Picture.h"
#include "core/Outline.h"

#include <functional>
#include <optional>
#include <vector>

namespace platform {

class PictureBoxWidget;

class PictureBox : public Control {
public:
    explicit PictureBox(const Container &parent);

    const platform::Picture &picture() const { return m_picture; }
    void setPicture(const platform::Picture &picture);

    void setBorder(bool fixedSingle3D); // 2 pixels on each side
    void setBackColor(Color color);

    // The inner size, border taken off, in twips.
    Twips innerWidth() const;
    Twips innerHeight() const;

    // Copy the part `from` of a picture into this box at `into`, both in
    // twips (the picture's own and the box's inner coordinates). What is
    // painted stays until the box goes.
    void paintPicture(const platform::Picture &source, const TwipsRect &from, const TwipsRect &into);

    // A shape: the box shows only what lies inside `outline` (twips, with
    // `origin` at the box's top left corner), smooth-edged, with a thin
    // light line just inside its edge over a soft dark one, seen on dark
    // and light pictures alike; no border. A press outside the shape (and
    // its edge's pixel) reaches whatever lies under the box; the keyboard's
    // ring follows the shape. Without one the box is its whole rectangle.
    void setShape(const Outline &outline, TwipsPoint origin);
    void clearShape();
    bool hasShape() const { return m_shape.has_value(); }

    // A press, a move while pressed and the release, with any button: where
    // the pointer is, in twips from the box's top left corner. The box that
    // got the press gets the moves and the release, wherever the pointer goes.
    using MouseHandler = std::function<void(Twips x, Twips y)>;
    MouseHandler onPress;
    MouseHandler onMove;
    MouseHandler onRelease;
    // A key while it has the focus; true when the key was taken.
    std::function<bool(Key)> onKey;
    // It has just been given the focus (by the keyboard: a click gives none).
    std::function<void()> onFocus;

    // A new element of a control array: every setting of the template,
    // none of its painting, and hidden.
    void copyDesignOf(const PictureBox &templateBox);

    struct Painting {
        platform::Picture source;
        TwipsRect from;
        TwipsRect into;
    };
    const std::vector<Painting> &paintings() const { return m_paintings; }

private:
    friend class PictureBoxWidget;
    PictureBoxWidget *m_box;
    platform::Picture m_picture;
    std::vector<Painting> m_paintings;
    bool m_border = false;
    Color m_backColor;
    std::optional<Outline> m_shape;
    TwipsPoint m_shapeOrigin;
};

} // namespace platform
