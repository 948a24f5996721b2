// The forms layer's list of pictures: picked by the mouse and by the keys,
// reached and left by Tab, picked by the game without a word, scrolled to
// what is picked; a picture that cannot be read drawn as a broken tile;
// the keyboard's ring on the picked picture; and tiles that grow with the
// zoom.
#include "support/Harness.h"
#include "platform/CommandButton.h"
#include "platform/Form.h"
#include "platform/PictureList.h"
#include "platform/Zoom.h"
#include "platform/core/RuntimeError.h"

#include <QApplication>
#include <QListWidget>
#include <QScrollBar>
#include <QtTest>

#include <memory>

using namespace platform;

namespace {

const QColor Ring(255, 220, 80); // the keyboard's focus ring

QColor colourOf(int i)
{
    return QColor::fromHsv((i * 47) % 360, 220, 220);
}

std::vector<PictureList::Item> pictures(int count)
{
    std::vector<PictureList::Item> items;
    for (int i = 0; i < count; ++i) {
        QImage image(256, 256, QImage::Format_RGB32);
        image.fill(colourOf(i));
        items.push_back({Picture::fromImage(image), QStringLiteral("picture %1").arg(i + 1)});
    }
    return items;
}

bool near(QRgb seen, QColor wanted, int tolerance = 24)
{
    return std::abs(qRed(seen) - wanted.red()) <= tolerance && std::abs(qGreen(seen) - wanted.green()) <= tolerance
           && std::abs(qBlue(seen) - wanted.blue()) <= tolerance;
}

// A window with a button on each side of the list, in the Tab order.
struct ListForm : Form {
    CommandButton before{*this};
    PictureList list{*this};
    CommandButton after{*this};
    int changes = 0;

    explicit ListForm(Zoom zoom = Zoom())
        : Form(zoom)
    {
        setWidth(9000);
        setHeight(7500);
        before.setGeometry(300, 100, 1500, 500);
        before.setText(QStringLiteral("before"));
        list.setGeometry(300, 800, 6600, 5400);
        after.setGeometry(7200, 800, 1500, 500);
        after.setText(QStringLiteral("after"));
        list.onCurrentChanged = [this] { ++changes; };
        setTabOrder({&before, &list, &after});
    }

    QListWidget *view() const { return qobject_cast<QListWidget *>(list.widget()); }
    QRect tile(int i) const { return view()->visualItemRect(view()->item(i)); }
    bool inView(int i) const { return view()->viewport()->rect().contains(tile(i)); }
    int columns() const { return view()->viewport()->width() / view()->gridSize().width(); }

    void click(int i) { QTest::mouseClick(view()->viewport(), Qt::LeftButton, {}, tile(i).center()); }

    QImage drawn() const { return view()->viewport()->grab().toImage(); }
    // How many pixels of `colour` lie in tile i as drawn.
    int pixelsOf(QColor colour, int i) const
    {
        const QImage image = drawn();
        const QRect box = tile(i).intersected(image.rect());
        int count = 0;
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x)
                count += near(image.pixel(x, y), colour, 8);
        return count;
    }
};

void showActive(Form &form)
{
    form.show();
    form.window()->activateWindow();
    QApplication::setActiveWindow(form.window());
    QVERIFY(QTest::qWaitForWindowActive(form.window()));
}

void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
{
    QWidget *target = QApplication::focusWidget();
    QVERIFY2(target, "nothing has the focus");
    QTest::keyClick(target, key, modifiers);
}

} // namespace

class TestPictureList : public QObject {
    Q_OBJECT

private slots:
    // Tab comes in with the first picture picked and goes on out; the
    // arrows, Home, End and the page keys walk the pictures, and the one
    // picked is always in view; a person's every move is told.
    void picksByKeys()
    {
        Harness harness;
        ListForm form;
        form.list.setItems(pictures(60));
        showActive(form);
        QCOMPARE(form.list.current(), -1);
        QVERIFY(form.columns() >= 2);

        form.before.setFocus();
        press(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), form.list.widget());
        QCOMPARE(form.list.current(), 0);
        QCOMPARE(form.changes, 1);

        struct Step {
            Qt::Key key;
            int expected;
        };
        const int columns = form.columns();
        const Step steps[] = {{Qt::Key_Right, 1}, {Qt::Key_Down, 1 + columns}, {Qt::Key_Left, columns},
                              {Qt::Key_Up, 0},    {Qt::Key_End, 59},           {Qt::Key_Home, 0}};
        int changes = form.changes;
        for (const Step &step : steps) {
            press(step.key);
            QCOMPARE(form.list.current(), step.expected);
            QCOMPARE(form.changes, ++changes);
            QVERIFY2(form.inView(step.expected), qPrintable(QString::number(step.expected)));
        }
        press(Qt::Key_PageDown);
        QVERIFY(form.list.current() > columns);
        QVERIFY(form.inView(form.list.current()));

        // Tab leaves at once, and Shift+Tab comes back to the same picture.
        const int picked = form.list.current();
        press(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), form.after.widget());
        press(Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), form.list.widget());
        QCOMPARE(form.list.current(), picked);
    }

    // A click picks, and tells; a click beside the tiles keeps what was
    // picked. A click gives no focus: the ring is for the keyboard.
    void picksByMouse()
    {
        Harness harness;
        ListForm form;
        form.list.setItems(pictures(7));
        showActive(form);
        form.click(5);
        QCOMPARE(form.list.current(), 5);
        QCOMPARE(form.changes, 1);
        QVERIFY(form.view()->item(5)->isSelected());
        QVERIFY(!form.list.hasFocus());

        const QRect last = form.tile(6);
        QTest::mouseClick(form.view()->viewport(), Qt::LeftButton, {}, QPoint(last.right() + last.width() / 2, last.center().y()));
        QTest::mouseClick(form.view()->viewport(), Qt::LeftButton, {}, QPoint(last.center().x(), last.bottom() + last.height() / 2));
        QCOMPARE(form.list.current(), 5);
        QVERIFY(form.view()->item(5)->isSelected());
        QCOMPARE(form.changes, 1);
        QCOMPARE(form.view()->selectedItems().size(), 1);
    }

    // The game's own picks and new pictures are not a person's: nothing is
    // told. A pick is scrolled into view; one out of range is an error.
    void theGamePicksQuietly()
    {
        Harness harness;
        ListForm form;
        form.list.setItems(pictures(60));
        showActive(form);
        form.list.setCurrent(59);
        QCOMPARE(form.list.current(), 59);
        QVERIFY(form.inView(59));
        QVERIFY(!form.inView(0));
        QVERIFY(form.view()->item(59)->isSelected());
        form.list.setCurrent(-1);
        QCOMPARE(form.list.current(), -1);
        QVERIFY(form.view()->selectedItems().isEmpty());
        for (const int wrong : {-2, 60})
            try {
                form.list.setCurrent(wrong);
                QFAIL(qPrintable(QStringLiteral("%1 was taken").arg(wrong)));
            } catch (const RuntimeError &error) {
                QCOMPARE(error.number(), int(RuntimeError::SubscriptOutOfRange));
            }
        QVERIFY_THROWS_EXCEPTION(RuntimeError, form.list.item(60));

        form.list.setCurrent(3);
        form.list.setItems(pictures(4));
        QCOMPARE(form.list.count(), 4);
        QCOMPARE(form.list.current(), -1);
        QCOMPARE(form.view()->count(), 4);
        QCOMPARE(form.changes, 0);

        // Without pictures Tab passes it by; with them it stops there.
        form.list.setItems({});
        form.before.setFocus();
        press(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), form.after.widget());
        form.list.setItems(pictures(2));
        form.before.setFocus();
        press(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), form.list.widget());
    }

    // Each picture fills its square; one that cannot be read is a plain
    // grey tile, picked and named like the others. The keyboard's ring
    // goes round the picked picture while the list has the keyboard's
    // focus, and nowhere otherwise.
    void brokenTilesAndTheRing()
    {
        Harness harness;
        ListForm form;
        std::vector<PictureList::Item> items = pictures(3);
        items[1].picture = Picture();
        form.list.setItems(items);
        showActive(form);
        const QImage drawn = form.drawn();
        const auto middle = [&](int i) { return drawn.pixel(form.tile(i).center().x(), form.tile(i).top() + form.tile(i).height() * 2 / 5); };
        QVERIFY(near(middle(0), colourOf(0)));
        QVERIFY(near(middle(2), colourOf(2)));
        const QColor broken = QColor(middle(1));
        QVERIFY2(std::abs(broken.red() - broken.green()) < 8 && std::abs(broken.green() - broken.blue()) < 8,
                 qPrintable(broken.name()));
        QCOMPARE(form.view()->item(1)->text(), QStringLiteral("picture 2"));

        for (int i = 0; i < 3; ++i)
            QCOMPARE(form.pixelsOf(Ring, i), 0);
        form.before.setFocus();
        press(Qt::Key_Tab);
        press(Qt::Key_Right);
        QCOMPARE(form.list.current(), 1);
        QVERIFY(form.pixelsOf(Ring, 1) > 100);
        QCOMPARE(form.pixelsOf(Ring, 0), 0);
        form.click(2); // the focus stays the keyboard's: the ring follows
        QVERIFY(form.pixelsOf(Ring, 2) > 100);
        QCOMPARE(form.pixelsOf(Ring, 1), 0);
        press(Qt::Key_Tab);
        QCOMPARE(form.pixelsOf(Ring, 2), 0);
    }

    // Tiles, pictures and the scroll bar grow with the zoom, the pictures
    // with the side they are given in twips.
    void growsWithTheZoom()
    {
        Harness harness;
        QSize tileAtOne;
        int barAtOne = 0;
        for (const double zoom : {1.0, 1.8, 2.5}) {
            ListForm form{Zoom(zoom)};
            form.list.setItems(pictures(60));
            showActive(form);
            const QSize tile = form.view()->gridSize();
            const int bar = form.view()->verticalScrollBar()->width();
            if (zoom == 1.0) {
                tileAtOne = tile;
                barAtOne = bar;
            }
            // Whole pixels: a tile's width shares out the row's leftover.
            QVERIFY2(std::abs(tile.height() - tileAtOne.height() * zoom) <= 3, qPrintable(QString::number(tile.height())));
            QVERIFY2(std::abs(tile.width() - tileAtOne.width() * zoom) <= tileAtOne.width() * zoom / 4,
                     qPrintable(QString::number(tile.width())));
            QVERIFY(std::abs(bar - barAtOne * zoom) <= 2);
            // The picture's square is 1200 twips a side: 80 pixels at zoom 1.
            QVERIFY2(std::abs(form.pixelsOf(colourOf(0), 0) - std::pow(80 * zoom, 2)) <= 4 * 80 * zoom,
                     qPrintable(QString::number(form.pixelsOf(colourOf(0), 0))));
            form.list.setIconTwips(600);
            QVERIFY(form.view()->gridSize().height() < tile.height());
            QVERIFY2(std::abs(form.pixelsOf(colourOf(0), 0) - std::pow(40 * zoom, 2)) <= 4 * 40 * zoom,
                     qPrintable(QString::number(form.pixelsOf(colourOf(0), 0))));
        }
    }
};

QTEST_MAIN(TestPictureList)
#include "tst_picturelist.moc"
