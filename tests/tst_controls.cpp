// The forms layer's controls: control arrays, twips and pixels, stacking,
// picture boxes and their mouse, and what an unhandled error does.
#include "support/ErrorNumber.h"
#include "platform/ControlArray.h"
#include "platform/Form.h"
#include "platform/InputGate.h"
#include "platform/Label.h"
#include "platform/PictureBox.h"
#include "platform/Runtime.h"
#include "platform/core/RuntimeError.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <QtTest>

#include <stdexcept>
#include <vector>

using namespace platform;

namespace {

struct TestForm : Form {
    TestForm()
    {
        setWidth(9000); // 600 x 600 pixels
        setHeight(9000);
    }
};

// A window on a gate of its own, noting the keys and close box it is given.
struct GatedForm : Form {
    explicit GatedForm(InputGate &gate)
        : Form(gate)
    {
        setWidth(3000);
        setHeight(3000);
    }
    QList<int> keys;
    int closes = 0;

protected:
    void onKeyPress(int character) override { keys << character; }
    void onClose() override { ++closes; }
};

// Where a mouse handler was told the pointer is.
struct MouseCall {
    Twips x, y;
};

struct MouseLog {
    std::vector<MouseCall> down, move, up;
    void attach(PictureBox &box)
    {
        box.onPress = [this](Twips x, Twips y) { down.push_back({x, y}); };
        box.onMove = [this](Twips x, Twips y) { move.push_back({x, y}); };
        box.onRelease = [this](Twips x, Twips y) { up.push_back({x, y}); };
    }
    int total() const { return int(down.size() + move.size() + up.size()); }
};

// Messages and the program's end, noted instead of shown and taken.
struct Watch {
    QStringList messages;
    int ends = 0;
    Watch()
    {
        testing::setMessageBoxHandler([this](const QString &text) { messages << text; });
        testing::setEndHandler([this] { ++ends; });
    }
    ~Watch()
    {
        testing::setMessageBoxHandler({});
        testing::setEndHandler({});
    }
};

// The widgets of a parent from the back to the front.
QList<QWidget *> stacking(const QWidget *parent)
{
    QList<QWidget *> widgets;
    for (QObject *child : parent->children())
        if (auto *widget = qobject_cast<QWidget *>(child))
            widgets << widget;
    return widgets;
}

void showForm(TestForm &form)
{
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(form.window()));
}

} // namespace

class TestControls : public QObject {
    Q_OBJECT

private slots:
    // A new element is the template's double, down to the border, but
    // hidden and without the template's paintings.
    void loadCopiesElementZero()
    {
        TestForm form;
        ControlArray<PictureBox> pieces{form};
        PictureBox &first = pieces.addDesigned(0);
        first.setGeometry(1500, 750, 1134, 1245);
        first.setBorder(true);
        showForm(form); // designed first, shown after, as the game's windows are
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(Qt::blue);
        const Picture picture = Picture::fromImage(image);
        first.setPicture(picture);
        first.paintPicture(picture, {0, 0, 60, 60}, {0, 0, 60, 60});
        first.setToolTip(QStringLiteral("piece"));

        pieces.load(1);
        PictureBox &copy = pieces[1];
        QCOMPARE(&copy == &first, false);
        QCOMPARE(copy.left(), Twips(1500));
        QCOMPARE(copy.top(), Twips(750));
        QCOMPARE(copy.width(), Twips(1134));
        QCOMPARE(copy.height(), Twips(1245));
        QCOMPARE(copy.innerWidth(), Twips(1134 - 60));
        QCOMPARE(copy.innerHeight(), Twips(1245 - 60));
        QCOMPARE(copy.widget()->geometry(), first.widget()->geometry());
        QCOMPARE(copy.widget()->parentWidget(), form.containerWidget());
        QCOMPARE(copy.widget()->toolTip(), QStringLiteral("piece"));
        QCOMPARE(copy.picture().image(), image);
        QVERIFY(copy.paintings().empty());
        QCOMPARE(first.paintings().size(), std::size_t(1));

        QCOMPARE(copy.isVisible(), false);
        QVERIFY(copy.widget()->isHidden());
        QVERIFY(!copy.widget()->isVisible());
        QCOMPARE(first.isVisible(), true);
        QVERIFY(first.widget()->isVisible());

        copy.setVisible(true);
        QVERIFY(copy.widget()->isVisible());
        // Moving the copy leaves the template where it was.
        copy.move(3000, 3000);
        QCOMPARE(first.left(), Twips(1500));
        QCOMPARE(first.widget()->x(), 100);
    }

    // Each step of the script: D designs an element, L loads, U unloads,
    // G uses one. The error each step gives, 0 for none, and the elements
    // left at the end: a refused step leaves nothing half made.
    void elementRules_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("errors");
        QTest::addColumn<QString>("left");
        QTest::newRow("missing element") << "D0 G1" << "0 340" << "0";
        QTest::newRow("negative index") << "D0 G-1" << "0 340" << "0";
        QTest::newRow("load then use") << "D0 L1 G1 G0" << "0 0 0 0" << "0 1";
        QTest::newRow("load twice") << "D0 L1 L1" << "0 0 360" << "0 1";
        QTest::newRow("load over element 0") << "D0 L0" << "0 360" << "0";
        QTest::newRow("designed twice") << "D0 D0" << "0 360" << "0";
        QTest::newRow("unload then use") << "D0 L1 U1 G1" << "0 0 0 340" << "0";
        QTest::newRow("unload twice") << "D0 L1 U1 U1" << "0 0 0 340" << "0";
        QTest::newRow("unload one never loaded") << "D0 U4" << "0 340" << "0";
        QTest::newRow("element 0 stays") << "D0 L1 U0 G0 G1" << "0 0 362 0 0" << "0 1";
        QTest::newRow("loaded again after unload") << "D0 L2 U2 L2 G2" << "0 0 0 0 0" << "0 2";
        QTest::newRow("no template") << "L1 G1" << "340 340" << "";
        QTest::newRow("far indexes") << "D0 L32767 L-32768 G32767 G-32768"
                                     << "0 0 0 0 0" << "-32768 0 32767";
    }
    void elementRules()
    {
        QFETCH(QString, script);
        QFETCH(QString, errors);
        QFETCH(QString, left);
        TestForm form;
        ControlArray<PictureBox> pieces{form};
        QStringList got;
        for (const QString &step : script.split(QLatin1Char(' '))) {
            const auto index = Integer(step.mid(1).toInt());
            const QChar op = step.at(0);
            got << QString::number(errorNumberOf([&] {
                if (op == QLatin1Char('D'))
                    pieces.addDesigned(index);
                else if (op == QLatin1Char('L'))
                    pieces.load(index);
                else if (op == QLatin1Char('U'))
                    pieces.unload(index);
                else
                    pieces[index].left();
            }));
        }
        QCOMPARE(got.join(QLatin1Char(' ')), errors);
        QStringList indexes;
        for (Integer index : pieces.indexes())
            indexes << QString::number(index);
        QCOMPARE(indexes.join(QLatin1Char(' ')), left);
        QCOMPARE(pieces.count(), std::size_t(indexes.size()));
        // Every element has its own widget on the form, and no more.
        QCOMPARE(stacking(form.containerWidget()).size(), qsizetype(pieces.count()));
    }

    // An unloaded piece's widget goes too, even when the piece unloads
    // itself from its own mouse handler.
    void unloadTakesTheWidget()
    {
        TestForm form;
        ControlArray<PictureBox> pieces{form};
        int downs = 0;
        pieces.setWiring([&](PictureBox &piece, Integer index) {
            piece.onPress = [&pieces, &downs, index](Twips, Twips) {
                ++downs;
                pieces.unload(index);
            };
        });
        pieces.addDesigned(0).setGeometry(0, 0, 1500, 1500);
        showForm(form);
        pieces.load(1);
        pieces.load(2);
        pieces[2].setVisible(true);
        QPointer<QWidget> quiet = pieces[1].widget();
        QPointer<QWidget> clicked = pieces[2].widget();

        pieces.unload(1);
        QVERIFY(quiet.isNull());

        QTest::mousePress(clicked, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(downs, 1);
        QVERIFY(!pieces.exists(2));
        // Still inside its own event it could not go at once; it must go now.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(clicked.isNull());
        QCOMPARE(int(pieces.count()), 1);
    }

    void twipsToPixels_data()
    {
        QTest::addColumn<double>("left");
        QTest::addColumn<double>("top");
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("height");
        QTest::addColumn<QRect>("pixels");
        QTest::newRow("1500 twips") << 1500.0 << 1500.0 << 1500.0 << 1500.0 << QRect(100, 100, 100, 100);
        // 2634 twips are 175.6 pixels: the right edge is pixel 176.
        QTest::newRow("1134 at 1500") << 1500.0 << 0.0 << 1134.0 << 1134.0 << QRect(100, 0, 76, 76);
        QTest::newRow("1134 at 0") << 0.0 << 0.0 << 1134.0 << 1134.0 << QRect(0, 0, 76, 76);
        QTest::newRow("starts at 1134") << 1134.0 << 1134.0 << 1134.0 << 1134.0 << QRect(76, 76, 75, 75);
        QTest::newRow("under a pixel") << 7.0 << 7.0 << 7.0 << 7.0 << QRect(0, 0, 1, 1);
        QTest::newRow("left of the form") << -1500.0 << -300.0 << 1500.0 << 600.0 << QRect(-100, -20, 100, 40);
        QTest::newRow("nothing") << 300.0 << 300.0 << 0.0 << 0.0 << QRect(20, 20, 0, 0);
        QTest::newRow("fractional twips") << 1507.4 << 1492.6 << 15.0 << 15.0 << QRect(100, 100, 1, 1);
    }
    void twipsToPixels()
    {
        QFETCH(double, left);
        QFETCH(double, top);
        QFETCH(double, width);
        QFETCH(double, height);
        QFETCH(QRect, pixels);
        TestForm form;
        PictureBox box{form};
        box.setGeometry(Twips(left), Twips(top), Twips(width), Twips(height));
        QCOMPARE(box.widget()->geometry(), pixels);
        // The twips are kept as given, not as the pixels they became.
        QCOMPARE(box.left(), Twips(left));
        QCOMPARE(box.width(), Twips(width));

        // The same place reached one property at a time.
        PictureBox other{form};
        other.setWidth(Twips(width));
        other.setHeight(Twips(height));
        other.setLeft(Twips(left));
        other.setTop(Twips(top));
        QCOMPARE(other.widget()->geometry(), pixels);
        PictureBox moved{form};
        moved.setGeometry(0, 0, Twips(width), Twips(height));
        moved.move(Twips(left), Twips(top));
        QCOMPARE(moved.widget()->geometry(), pixels);
    }

    // Pieces laid edge to edge in twips meet edge to edge in pixels: no
    // gaps, no overlaps, whatever the piece size.
    void edgeToEdge_data()
    {
        QTest::addColumn<double>("size");
        QTest::newRow("1134") << 1134.0;
        QTest::newRow("1000") << 1000.0;
        QTest::newRow("1260.5") << 1260.5;
        QTest::newRow("7") << 7.0;
    }
    void edgeToEdge()
    {
        QFETCH(double, size);
        TestForm form;
        std::vector<std::unique_ptr<PictureBox>> row;
        for (int i = 0; i < 12; ++i) {
            row.push_back(std::make_unique<PictureBox>(form));
            row.back()->setGeometry(Twips(i * size), Twips(i * size), Twips(size), Twips(size));
        }
        for (int i = 0; i + 1 < 12; ++i) {
            const QRect a = row[i]->widget()->geometry();
            const QRect b = row[i + 1]->widget()->geometry();
            QCOMPARE(a.x() + a.width(), b.x());
            QCOMPARE(a.y() + a.height(), b.y());
        }
        const QRect last = row.back()->widget()->geometry();
        QCOMPARE(last.x() + last.width(), qRound(12 * size / 15));
    }

    // bringToFront puts a piece in front; sendToBack puts it behind the
    // other picture boxes but still above the labels painted on the form.
    void stackingOrder()
    {
        TestForm form;
        Label before{form};
        PictureBox a{form}, b{form}, c{form};
        Label after{form};
        const QWidget *surface = form.containerWidget();
        auto order = [&] { return stacking(surface); };
        auto at = [&](const Control &control) { return order().indexOf(control.widget()); };
        auto labelsAtTheBack = [&] {
            return std::max(at(before), at(after)) < std::min({at(a), at(b), at(c)});
        };
        QVERIFY(labelsAtTheBack());
        QVERIFY(at(a) < at(b) && at(b) < at(c));

        a.bringToFront();
        QCOMPARE(order().last(), a.widget());
        QVERIFY(at(b) < at(c) && at(c) < at(a));
        QVERIFY(labelsAtTheBack());

        c.sendToBack();
        QVERIFY(at(c) < at(b) && at(b) < at(a));
        QVERIFY(labelsAtTheBack());

        a.sendToBack();
        QVERIFY(at(a) < at(c) && at(c) < at(b));
        QVERIFY(labelsAtTheBack());

        // And to the front again.
        c.bringToFront();
        QCOMPARE(order().last(), c.widget());
        QVERIFY(labelsAtTheBack());
    }

    void borderTakesInnerSize_data()
    {
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("height");
        QTest::addColumn<bool>("border");
        QTest::addColumn<double>("innerWidth");
        QTest::addColumn<double>("innerHeight");
        QTest::newRow("board with border") << 5730.0 << 5730.0 << true << 5670.0 << 5670.0;
        QTest::newRow("board without border") << 5730.0 << 5730.0 << false << 5730.0 << 5730.0;
        QTest::newRow("not square") << 1134.0 << 2000.0 << true << 1074.0 << 1940.0;
        QTest::newRow("all border") << 60.0 << 60.0 << true << 0.0 << 0.0;
        QTest::newRow("smaller than the border") << 30.0 << 45.0 << true << 0.0 << 0.0;
    }
    void borderTakesInnerSize()
    {
        QFETCH(double, width);
        QFETCH(double, height);
        QFETCH(bool, border);
        QFETCH(double, innerWidth);
        QFETCH(double, innerHeight);
        TestForm form;
        PictureBox box{form};
        box.setBorder(border);
        box.setGeometry(0, 0, Twips(width), Twips(height));
        QCOMPARE(box.innerWidth(), Twips(innerWidth));
        QCOMPARE(box.innerHeight(), Twips(innerHeight));
        // The border set after the size counts just the same.
        PictureBox later{form};
        later.setGeometry(0, 0, Twips(width), Twips(height));
        later.setBorder(border);
        QCOMPARE(later.innerWidth(), Twips(innerWidth));
        later.setBorder(!border);
        later.setBorder(border);
        QCOMPARE(later.innerHeight(), Twips(innerHeight));
    }

    void paintingsAreKept()
    {
        TestForm form;
        PictureBox box{form};
        QImage image(4, 4, QImage::Format_RGB32);
        image.fill(Qt::red);
        const Picture picture = Picture::fromImage(image);
        box.paintPicture(picture, {15, 15, 30, 30}, {0, 0, 60, 60});
        box.paintPicture(picture, {0, 0, 60, 60}, {60, 0, 60, 60});
        box.paintPicture(Picture(), {0, 0, 60, 60}, {0, 0, 60, 60}); // nothing to paint
        QCOMPARE(box.paintings().size(), std::size_t(2));
        QCOMPARE(box.paintings()[0].from.left, Twips(15));
        QCOMPARE(box.paintings()[0].from.width, Twips(30));
        QCOMPARE(box.paintings()[0].into.left, Twips(0));
        QCOMPARE(box.paintings()[0].into.width, Twips(60));
        QCOMPARE(box.paintings()[1].into.left, Twips(60));
        QCOMPARE(box.paintings()[1].from.left, Twips(0));
        QCOMPARE(box.paintings()[1].source.image(), image);
    }

    // An error no handler takes: one message naming it, then the end.
    void unhandledErrorEndsTheProgram_data()
    {
        QTest::addColumn<int>("number");
        QTest::newRow("overflow") << int(RuntimeError::Overflow);
        QTest::newRow("subscript") << int(RuntimeError::SubscriptOutOfRange);
        QTest::newRow("file not found") << int(RuntimeError::FileNotFound);
        QTest::newRow("element missing") << int(RuntimeError::ControlArrayElementMissing);
        QTest::newRow("invalid picture") << int(RuntimeError::InvalidPicture);
    }
    void unhandledErrorEndsTheProgram()
    {
        QFETCH(int, number);
        Watch watch;
        bool ranOn = false;
        runHandler([&] {
            throw RuntimeError(number);
            ranOn = true;
        });
        QVERIFY(!ranOn);
        QCOMPARE(watch.messages.size(), 1);
        QVERIFY2(watch.messages.first().contains(QString::number(number)), qPrintable(watch.messages.first()));
        QCOMPARE(watch.messages.first(), RuntimeError(number).description());
        QCOMPARE(watch.ends, 1);
    }

    void handlerWithoutErrorRunsQuietly()
    {
        Watch watch;
        int runs = 0;
        runHandler([&] { ++runs; });
        QCOMPARE(runs, 1);
        QVERIFY(watch.messages.isEmpty());
        QCOMPARE(watch.ends, 0);

        // A C++ failure that is not a run-time error still ends the game
        // cleanly instead of tearing through Qt's event loop.
        runHandler([] { throw std::out_of_range("bad index"); });
        QCOMPARE(watch.messages.size(), 1);
        QCOMPARE(watch.ends, 1);
    }

    // An error inside a real mouse event takes the same way out.
    void errorInMouseHandler()
    {
        Watch watch;
        TestForm form;
        ControlArray<PictureBox> pieces{form};
        pieces.addDesigned(0).setGeometry(0, 0, 1500, 1500);
        showForm(form);
        pieces[0].onPress = [&](Twips, Twips) { pieces[9].left(); };
        QTest::mousePress(pieces[0].widget(), Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseRelease(pieces[0].widget(), Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(watch.messages.size(), 1);
        QVERIFY(watch.messages.first().contains(QStringLiteral("340")));
        QCOMPARE(watch.ends, 1);
    }

    // A window asks the gate it was given: while that is held, its keys
    // and close box do nothing; the program's own gate is not touched.
    void windowWaitsOnItsGate()
    {
        InputGate gate;
        GatedForm form(gate);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(form.window()));
        {
            const InputGate::Hold box(gate, InputGate::Holder::Box);
            QTest::keyClick(form.window(), Qt::Key_A);
            form.window()->close();
            QVERIFY(form.keys.isEmpty());
            QCOMPARE(form.closes, 0);
            QVERIFY(inputGate().isOpen());
        }
        QTest::keyClick(form.window(), Qt::Key_A);
        QCOMPARE(form.keys, QList<int>{'a'});
        form.window()->close();
        QCOMPARE(form.closes, 1);
    }

    // While a message box is open the game's mouse events do not run.
    void noMouseWhileMessageBoxOpen()
    {
        TestForm form;
        PictureBox box{form};
        box.setGeometry(0, 0, 1500, 1500);
        showForm(form);
        int downs = 0;
        bool openSeen = false;
        testing::setMessageBoxHandler([&](const QString &) {
            openSeen = inputGate().isClosed();
            QTest::mousePress(box.widget(), Qt::LeftButton, {}, QPoint(5, 5));
            QTest::mouseRelease(box.widget(), Qt::LeftButton, {}, QPoint(5, 5));
        });
        box.onPress = [&](Twips, Twips) {
            ++downs;
            showMessage(QStringLiteral("!"));
        };
        QTest::mousePress(box.widget(), Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseRelease(box.widget(), Qt::LeftButton, {}, QPoint(5, 5));
        testing::setMessageBoxHandler({});
        QVERIFY(openSeen);
        QCOMPARE(downs, 1);
        QVERIFY(!inputGate().isClosed());
    }

    // Real mouse events sent to a picture box: whatever the button and the
    // keys held, the press, the move and the release reach the handlers,
    // with the position in twips from the box's corner.
    void mouseReachesHandlers_data()
    {
        QTest::addColumn<int>("qtButton");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QPoint>("pixel");
        QTest::newRow("left at 10,10") << int(Qt::LeftButton) << 0 << QPoint(10, 10);
        QTest::newRow("right") << int(Qt::RightButton) << 0 << QPoint(10, 20);
        QTest::newRow("middle") << int(Qt::MiddleButton) << 0 << QPoint(0, 7);
        QTest::newRow("left corner") << int(Qt::LeftButton) << 0 << QPoint(99, 0);
        QTest::newRow("shift") << int(Qt::LeftButton) << int(Qt::ShiftModifier) << QPoint(3, 4);
        QTest::newRow("ctrl") << int(Qt::LeftButton) << int(Qt::ControlModifier) << QPoint(3, 4);
        QTest::newRow("alt") << int(Qt::LeftButton) << int(Qt::AltModifier) << QPoint(3, 4);
        QTest::newRow("shift ctrl") << int(Qt::RightButton) << int(Qt::ShiftModifier | Qt::ControlModifier)
                                    << QPoint(3, 4);
    }
    void mouseReachesHandlers()
    {
        QFETCH(int, qtButton);
        QFETCH(int, modifiers);
        QFETCH(QPoint, pixel);
        const auto which = Qt::MouseButton(qtButton);
        const auto keys = Qt::KeyboardModifiers(modifiers);
        TestForm form;
        PictureBox box{form};
        box.setGeometry(1500, 1500, 1500, 1500);
        showForm(form);
        MouseLog log;
        log.attach(box);

        QTest::mousePress(box.widget(), which, keys, pixel);
        const QPoint moved = pixel + QPoint(1, 2);
        QMouseEvent move(QEvent::MouseMove, moved, box.widget()->mapToGlobal(moved), Qt::NoButton, which,
                         keys);
        QApplication::sendEvent(box.widget(), &move);
        QTest::mouseRelease(box.widget(), which, keys, moved);

        QCOMPARE(log.down.size(), std::size_t(1));
        QCOMPARE(log.move.size(), std::size_t(1));
        QCOMPARE(log.up.size(), std::size_t(1));
        QCOMPARE(log.down[0].x, Twips(pixel.x() * 15));
        QCOMPARE(log.down[0].y, Twips(pixel.y() * 15));
        QCOMPARE(log.move[0].x, Twips(moved.x() * 15));
        QCOMPARE(log.move[0].y, Twips(moved.y() * 15));
        QCOMPARE(log.up[0].x, Twips(moved.x() * 15));
        QCOMPARE(log.up[0].y, Twips(moved.y() * 15));
    }

    // A piece being carried keeps the mouse when the pointer runs ahead of
    // it, off the piece and over another one: the moves and the release go
    // to the piece that was pressed.
    void pressedBoxKeepsTheMouse()
    {
        TestForm form;
        PictureBox carried{form}, other{form};
        carried.setGeometry(1500, 1500, 1500, 1500); // pixels 100 ... 200
        other.setGeometry(4500, 4500, 1500, 1500);   // pixels 300 ... 400
        showForm(form);
        QWindow *window = form.window()->windowHandle();
        QVERIFY(window);
        MouseLog carriedLog, otherLog;
        carriedLog.attach(carried);
        otherLog.attach(other);

        QTest::mousePress(window, Qt::LeftButton, {}, QPoint(110, 110));
        QTest::mouseMove(window, QPoint(50, 40));   // off the box, over the form
        QTest::mouseMove(window, QPoint(350, 350)); // over the other box
        QTest::mouseRelease(window, Qt::LeftButton, {}, QPoint(350, 350));

        QCOMPARE(otherLog.total(), 0);
        QCOMPARE(carriedLog.down.size(), std::size_t(1));
        QCOMPARE(carriedLog.down[0].x, Twips(150));
        QCOMPARE(carriedLog.down[0].y, Twips(150));
        QCOMPARE(carriedLog.move.size(), std::size_t(2));
        QCOMPARE(carriedLog.move[0].x, Twips(-50 * 15));
        QCOMPARE(carriedLog.move[0].y, Twips(-60 * 15));
        QCOMPARE(carriedLog.move[1].x, Twips(250 * 15));
        QCOMPARE(carriedLog.move[1].y, Twips(250 * 15));
        QCOMPARE(carriedLog.up.size(), std::size_t(1));
        QCOMPARE(carriedLog.up[0].x, Twips(250 * 15));
        QCOMPARE(carriedLog.up[0].y, Twips(250 * 15));

        // Once released, the next press goes where the pointer is.
        QTest::mousePress(window, Qt::RightButton, {}, QPoint(310, 320));
        QTest::mouseRelease(window, Qt::RightButton, {}, QPoint(310, 320));
        QCOMPARE(otherLog.down.size(), std::size_t(1));
        QCOMPARE(otherLog.down[0].x, Twips(150));
        QCOMPARE(otherLog.down[0].y, Twips(300));
        QCOMPARE(otherLog.up.size(), std::size_t(1));
        QCOMPARE(carriedLog.down.size(), std::size_t(1));
    }
};

QTEST_MAIN(TestControls)
#include "tst_controls.moc"
