#include "PictureList.h"
#include "ColorQt.h"
#include "FocusRing.h"
#include "OwnedWidget.h"
#include "Runtime.h"
#include "Zoom.h"
#include "core/RuntimeError.h"

#include <QFocusEvent>
#include <QListWidget>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QStyledItemDelegate>

namespace platform {

namespace {
// Around each picture, inside its tile.
constexpr Twips PaddingTwips = 90;
const QColor PickedBack(0, 70, 170);
const QColor NameColor(224, 224, 224);
const QColor PickedNameColor(255, 255, 255);
const QColor BrokenFace(70, 70, 70);
const QColor BrokenLines(160, 160, 160);

// A picture that cannot be read: the outline of a photo, a hill and a
// sun, torn across. Plain grey, so it reads as "nothing to see" and never
// as one of the family's pictures.
void paintBrokenTile(QPainter &painter, const QRectF &square)
{
    painter.fillRect(square, BrokenFace);
    const qreal unit = square.width() / 20;
    const QRectF photo = square.adjusted(4 * unit, 5 * unit, -4 * unit, -5 * unit);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(BrokenLines, unit, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawRect(photo);
    QPainterPath hill;
    hill.moveTo(photo.left(), photo.bottom() - 2 * unit);
    hill.lineTo(photo.left() + 4 * unit, photo.top() + 4 * unit);
    hill.lineTo(photo.left() + 7 * unit, photo.top() + 7 * unit);
    hill.lineTo(photo.left() + 9 * unit, photo.top() + 5 * unit);
    hill.lineTo(photo.right(), photo.bottom() - unit);
    painter.drawPath(hill);
    painter.drawEllipse(QPointF(photo.right() - 2.5 * unit, photo.top() + 2.5 * unit), 1.2 * unit, 1.2 * unit);
    // The tear, in the tile's own grey, from edge to edge.
    QPainterPath tear;
    tear.moveTo(photo.left() + photo.width() * 0.58, square.top() + 3 * unit);
    tear.lineTo(photo.left() + photo.width() * 0.44, photo.top() + photo.height() * 0.30);
    tear.lineTo(photo.left() + photo.width() * 0.62, photo.top() + photo.height() * 0.55);
    tear.lineTo(photo.left() + photo.width() * 0.46, photo.top() + photo.height() * 0.80);
    tear.lineTo(photo.left() + photo.width() * 0.54, square.bottom() - 3 * unit);
    painter.setPen(QPen(BrokenFace, 2 * unit, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    painter.drawPath(tear);
}
} // namespace

class PictureListWidget : public OwnedWidget<QListWidget, PictureList> {
public:
    // Made before its control: the zoom comes from the window.
    PictureListWidget(QWidget *parent, Zoom zoom)
        : OwnedWidget(parent)
    {
        setViewMode(IconMode);
        setMovement(Static);
        setFlow(LeftToRight);
        setWrapping(true);
        setResizeMode(Adjust);
        setUniformItemSizes(true);
        setSpacing(0);
        setSelectionMode(SingleSelection);
        setEditTriggers(NoEditTriggers);
        setDragDropMode(NoDragDrop);
        setFrameShape(QFrame::NoFrame);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollMode(ScrollPerPixel);
        setTabKeyNavigation(false); // Tab leaves the list; the arrows go from picture to picture
        setFocusPolicy(Qt::NoFocus); // until it has pictures
        // Dark as the list, a light handle, and as wide as the zoom makes a
        // finger or a mouse need it.
        const int wide = std::max(8, zoom.toPixels(210));
        verticalScrollBar()->setStyleSheet(
            QStringLiteral("QScrollBar:vertical { background: rgb(40, 40, 40); width: %1px; margin: 0; }"
                           "QScrollBar::handle:vertical { background: rgb(150, 150, 150); min-height: %2px;"
                           " border-radius: %3px; margin: %4px; }"
                           "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; }"
                           "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: none; }")
                .arg(wide)
                .arg(2 * wide)
                .arg(wide / 2 - 2)
                .arg(2));
    }

    bool quiet = false; // the game, not a person, changes the picked picture
    QSize tile;         // in pixels
    std::vector<QImage> scaled; // each picture as last drawn, at the device's pixels

    const QImage &scaledPicture(std::size_t row, const Picture &picture, QSize device)
    {
        QImage &image = scaled.at(row);
        if (image.size() != device) {
            image = picture.scaledTo(device);
            image.setDevicePixelRatio(devicePixelRatioF());
        }
        return image;
    }

    // Tiles as wide as fill the room beside the scroll bar, whether it
    // shows or not, so that they do not jump when it comes.
    void layOutTiles(QSize least)
    {
        const int room = contentsRect().width() - verticalScrollBar()->sizeHint().width();
        const int columns = std::max(1, room / std::max(1, least.width()));
        tile = QSize(std::max(least.width(), room / columns), least.height());
        setGridSize(tile);
        verticalScrollBar()->setSingleStep(std::max(1, tile.height() / 3));
        doItemsLayout();
    }

protected:
    // What is picked stays picked: a click beside the tiles or Ctrl+Space
    // takes nothing away.
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex &index, const QEvent *) const override
    {
        return index.isValid() ? QItemSelectionModel::ClearAndSelect : QItemSelectionModel::NoUpdate;
    }

    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override
    {
        QListWidget::currentChanged(current, previous);
        if (current.isValid())
            selectionModel()->select(current, QItemSelectionModel::ClearAndSelect);
        if (quiet || !owner() || !owner()->onCurrentChanged)
            return;
        const std::function<void()> call = owner()->onCurrentChanged; // it may change the list
        runHandler(call);
    }

    // The keyboard arrives with a picture picked, the first if none was,
    // so the ring shows where the arrows start.
    void focusInEvent(QFocusEvent *event) override
    {
        QListWidget::focusInEvent(event);
        if (currentRow() < 0 && count() > 0 && event->reason() != Qt::MouseFocusReason)
            setCurrentRow(0);
    }

    void resizeEvent(QResizeEvent *event) override
    {
        QListWidget::resizeEvent(event);
        if (owner())
            owner()->layOutTiles();
    }
};

class TileDelegate : public QStyledItemDelegate {
public:
    explicit TileDelegate(PictureListWidget *list)
        : QStyledItemDelegate(list)
        , m_list(list)
    {
    }

    QSize sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const override { return m_list->tile; }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const PictureList *owner = m_list->owner();
        const int row = index.row();
        if (!owner || row < 0 || row >= owner->count())
            return;
        const PictureList::Item &item = owner->m_items[std::size_t(row)];
        const QRect cell = option.rect;
        const bool picked = index == m_list->currentIndex();
        const int pad = owner->zoom().toPixels(PaddingTwips);
        const int side = owner->zoom().toPixels(owner->m_iconTwips);
        const QRect square(cell.left() + (cell.width() - side) / 2, cell.top() + pad, side, side);

        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        if (picked) {
            painter->setPen(Qt::NoPen);
            painter->setBrush(PickedBack);
            const qreal inset = pad / 3.0;
            painter->drawRoundedRect(QRectF(cell).adjusted(inset, inset, -inset, -inset), pad, pad);
        }
        // A picture whose file breaks after it was read shows as broken too.
        const QSize device = (QSizeF(square.size()) * m_list->devicePixelRatioF()).toSize();
        const QImage &image = item.picture.isNull()
                                  ? QImage()
                                  : m_list->scaledPicture(std::size_t(row), item.picture, device);
        if (image.isNull()) {
            paintBrokenTile(*painter, QRectF(square));
        } else {
            painter->setRenderHint(QPainter::SmoothPixmapTransform);
            painter->drawImage(QRectF(square), image);
        }

        const QFontMetrics metrics(m_list->font());
        const QRect nameBox(cell.left() + pad / 2, square.bottom() + 1 + pad / 2, cell.width() - pad, metrics.height());
        painter->setFont(m_list->font());
        painter->setPen(picked ? PickedNameColor : NameColor);
        painter->drawText(nameBox, Qt::AlignHCenter | Qt::AlignTop,
                          metrics.elidedText(item.name, Qt::ElideRight, nameBox.width()));
        if (picked)
            paintFocusRing(m_list, *painter, QRectF(square));
        painter->restore();
    }

private:
    PictureListWidget *m_list;
};

PictureList::PictureList(const Container &parent)
    : Control(parent, new PictureListWidget(parent.containerWidget(), parent.zoom()), false)
    , m_list(static_cast<PictureListWidget *>(widget()))
{
    linkWidget(*m_list);
    m_list->setItemDelegate(new TileDelegate(m_list));
    setBackColor(rgb(24, 24, 24));
    setFont({QStringLiteral("ＭＳ Ｐゴシック"), 12, false});
}

void PictureList::setItems(const std::vector<Item> &items)
{
    m_items = items;
    m_list->quiet = true;
    m_list->clear();
    m_list->scaled.assign(items.size(), QImage());
    for (const Item &item : items) {
        // The name is the item's text: what a screen reader says of it.
        auto *entry = new QListWidgetItem(item.name, m_list);
        entry->setToolTip(item.name);
    }
    m_list->quiet = false;
    m_list->setFocusPolicy(items.empty() ? Qt::NoFocus : Qt::TabFocus);
    m_list->viewport()->update();
}

const PictureList::Item &PictureList::item(int index) const
{
    if (index < 0 || index >= count())
        throw RuntimeError(RuntimeError::SubscriptOutOfRange);
    return m_items[std::size_t(index)];
}

int PictureList::current() const
{
    return m_list->currentRow();
}

void PictureList::setCurrent(int index)
{
    if (index < -1 || index >= count())
        throw RuntimeError(RuntimeError::SubscriptOutOfRange);
    m_list->quiet = true;
    if (index < 0) {
        m_list->setCurrentRow(-1);
        m_list->clearSelection();
    } else {
        m_list->setCurrentRow(index);
        m_list->scrollToItem(m_list->item(index));
    }
    m_list->quiet = false;
    m_list->viewport()->update();
}

void PictureList::setIconTwips(Twips side)
{
    m_iconTwips = side;
    layOutTiles();
}

void PictureList::setFont(const Font &font)
{
    m_list->setFont(toQFont(font, zoom()));
    layOutTiles();
}

void PictureList::setBackColor(Color color)
{
    QPalette palette = m_list->palette();
    palette.setColor(QPalette::Base, toQColor(color));
    m_list->setPalette(palette);
}

void PictureList::sizeChanged()
{
    layOutTiles();
}

// The least tile: the picture with its padding, and a line for its name.
void PictureList::layOutTiles()
{
    const int pad = zoom().toPixels(PaddingTwips);
    const int side = zoom().toPixels(m_iconTwips);
    const int nameHeight = QFontMetrics(m_list->font()).height();
    m_list->layOutTiles(QSize(side + 2 * pad, pad + side + pad / 2 + nameHeight + pad));
}

} // namespace platform
