// The clock: once a second it shows its value and moves on, down against
// the time limit or up when there is none.
#include "Module1.h"
#include "Playgamen.h"

using namespace platform;
using namespace Module1;

void playgamen::Timer1_Timer()
{
    Label1.setCaption(CStr(timeCount));

    if (childMode == True)
        timeCount = static_cast<Integer>(timeCount + 1);

    if (childMode == False) {
        // Time is up: every piece stays where it lies.
        if (timeCount == 0) {
            for (Integer i = 1; i <= 25; ++i)
                pieceLocked(i) = True;
            dragging = False;
            Timer1.setEnabled(false);
            Command4.setEnabled(true);
        }
        if (level == 7)
            timeCount = static_cast<Integer>(timeCount + 1);
        else
            timeCount = static_cast<Integer>(timeCount - 1);
    }

    // The display stops at 9999.
    if (timeCount > 9999) {
        const Integer N = childMode == False ? 25 : 9;
        for (Integer i = 1; i <= N; ++i)
            pieceLocked(i) = True;
        dragging = False;
        Timer1.setEnabled(false);
        Command4.setEnabled(true);
    }
}
