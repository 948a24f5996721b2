// Start: the pieces are thrown about the window and the clock runs.
#include "Module1.h"
#include "Playgamen.h"

using namespace platform;
using namespace Module1;

void playgamen::Command3_Click()
{
    // After a restart that followed a puzzle finished before Start there
    // are no pieces left to throw: Start only switches itself off.
    if (!Picture2.exists(1)) {
        Command3.setEnabled(false);
        return;
    }

    Randomize(platform::Timer());

    Integer N = 0;
    double A = 0;
    double B = 0;
    if (childMode == False) {
        N = 25;
        A = 7449;
        B = 5730;
    }
    if (childMode == True) {
        N = 9;
        A = 5730;
        B = 4775;
    }
    // Two draws per piece, in index order: the first for Left, the second for Top.
    for (Integer i = 1; i <= N; ++i) {
        const double x = Int(static_cast<double>(Rnd()) * A) + 1;
        const double y = Int(static_cast<double>(Rnd()) * B) + 1500;
        Picture2(i).setLeft(CInt(x));
        Picture2(i).setTop(CInt(y));
    }

    Command3.setEnabled(false);
    Timer1.setEnabled(true);
    SetTimeLimit();
}

void playgamen::SetTimeLimit()
{
    if (childMode == False) {
        switch (level) {
        case 0: timeCount = 110; break;
        case 1: timeCount = 100; break;
        case 2: timeCount = 90; break;
        case 3: timeCount = 80; break;
        case 4: timeCount = 70; break;
        case 5: timeCount = 70; break;
        case 6: timeCount = 50; break;
        case 7: timeCount = 1; break; // counts up: every picture is cleared
        default: break;
        }
    }
    if (childMode == True)
        timeCount = 0;
}
