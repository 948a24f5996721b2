// Opening the window, choosing the mode, starting over and leaving.
#include "Module1.h"
#include "Playgamen.h"

using namespace platform;
using namespace Module1;

void playgamen::Form_Load()
{
    ArrangeControls();
    LoadLevel();
    if (level != 0)
        Command2.setEnabled(true);
    placedCount = 0;
    dragging = 0;
}

// The adult mode offers every cleared picture and the next one to clear.
void playgamen::Command1_Click()
{
    Command1.setEnabled(false);
    Command2.setEnabled(false);
    pickArmed = True;
    childMode = False;
    if (level >= 0 && level <= 7)
        for (Integer n = 1; n <= std::min<Integer>(level + 1, 7); ++n)
            Image1(n).setVisible(true);
    rowEnd = 5;
}

// The child mode offers the cleared pictures only.
void playgamen::Command2_Click()
{
    Command2.setEnabled(false);
    Command1.setEnabled(false);
    pickArmed = True;
    childMode = True;
    if (level >= 0 && level <= 7)
        for (Integer n = 1; n <= level; ++n)
            Image1(n).setVisible(true);
    rowEnd = 3;
}

void playgamen::Command4_Click()
{
    pieceTotal = childMode == False ? 25 : 9;
    for (Integer i = 1; i <= pieceTotal; ++i)
        Picture2.Unload(i);
    LoadLevel();
    if (level != 0)
        Command2.setEnabled(true);
    Command1.setEnabled(true);
    Command4.setEnabled(false);
    Label2.setCaption(QString());
    Label1.setCaption(QString());
    Cls();
    placedCount = 0;
    dragging = 0;
    // The clock is already off after every ending but one: a puzzle finished
    // before Start and then started. Left running, it would time out with no
    // pieces and offer a restart that has none to clear.
    Timer1.setEnabled(false);
}

// Nothing is saved here: the level was saved when it rose.
void playgamen::Command5_Click()
{
    Unload();
}

void playgamen::Form_Close()
{
    Command5_Click();
}
