/*
 * Sizes the form to the screen and places its controls in twips: a column 1800 twips in from the
 * right edge, thumbnails spaced 1500 apart, and Label2 500 twips below Picture1.
 */
#include "PlaygamenDesign.h"
#include "platform/Runtime.h"

using namespace platform;

void PlaygamenDesign::ArrangeControls()
{
    setWidth(Screen::Width());
    setHeight(Screen::Height());

    // The right-hand column follows the screen's width.
    Command1.setLeft(Screen::Width() - 1800.0f);
    // Buttons stand 800 twips apart from 1500; at width 12000 the column's left is 10200.
    Command1.setTop(1500);
    Command2.setLeft(Command1.Left());
    Command2.setTop(2300);
    Command3.setLeft(Command1.Left());
    Command3.setTop(3100);
    Command4.setLeft(Command1.Left());
    Command4.setTop(3900);
    Command5.setLeft(Command1.Left());
    Command5.setTop(4700);
    Label1.setLeft(Command1.Left());
    Label1.setTop(5700);
    Image1(0).setLeft(Command1.Left());
    Image1(0).setTop(6700);

    // The thumbnails keep their row along the top.
    for (Integer i = 1; i <= 7; ++i)
        Image1(i).setLeft(1500.0f * i);

    // Uses Picture1's current top and height, so Picture1 must already be placed.
    Label2.setTop(Picture1.Height() + Picture1.Top() + 500);
}
