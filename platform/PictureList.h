#pragma once
// A grid of pictures, each with its name under it, of which a person picks
// one with the mouse or the arrow keys; it scrolls when they do not all fit.
#include "Color.h"
#include "Control.h"
#include "Fonts.h"
#include "Picture.h"

#include <functional>
#include <vector>

namespace platform {

class PictureListWidget;

class PictureList : public Control {
public:
    struct Item {
        Picture picture; // null: it cannot be read, and shows as a broken tile
        QString name;
    };

    explicit PictureList(const Container &parent);

    // The pictures shown, in this order; none is picked afterwards.
    void setItems(const std::vector<Item> &items);
    int count() const { return static_cast<int>(m_items.size()); }
    const Item &item(int index) const; // a run-time error out of range

    // The picked picture, -1 for none. setCurrent scrolls it into view and
    // does not call onCurrentChanged.
    int current() const;
    void setCurrent(int index);

    // The side of each picture's square, in twips (1200 unless set).
    void setIconTwips(Twips side);
    Twips iconTwips() const { return m_iconTwips; }
    void setFont(const Font &font); // of the names
    void setBackColor(Color color);

    // A person picked another picture: a click, or an arrow key.
    std::function<void()> onCurrentChanged;

protected:
    void sizeChanged() override;

private:
    friend class PictureListWidget;
    friend class TileDelegate;
    void layOutTiles();

    PictureListWidget *m_list;
    std::vector<Item> m_items;
    Twips m_iconTwips = 1200;
};

} // namespace platform
