#pragma once
// A picture on the form's surface that can be clicked.
#include "Control.h"
#include "Picture.h"

#include <functional>

namespace platform {

class ImageWidget;

class Image : public Control {
public:
    explicit Image(const Container &parent);

    const platform::Picture &picture() const { return m_picture; }
    void setPicture(const platform::Picture &picture);
    void setStretch(bool stretch); // scale the picture to the box

    // A click, or Space or Enter while it has the keyboard's focus.
    std::function<void()> onClick;

private:
    ImageWidget *m_image;
    platform::Picture m_picture;
};

} // namespace platform
