// The white grid of the board's cells, on the window's surface under the pieces.
#include "Playgamen.h"
#include "platform/Color.h"

using namespace platform;

void playgamen::DrawBoardLines()
{
    Integer a = 0; // offset of the next horizontal line
    Integer b = 0; // offset of the next vertical line
    Integer G = 0;
    if (childMode == False)
        G = 5;
    if (childMode == True)
        G = 3;

    for (Integer k = 1; G != 0 && k <= G + 1; ++k) {
        Line(1500, CInt(1500 + a), 1500 + Picture1.ScaleWidth(), CInt(1500 + a), RGB(255, 255, 255));
        Line(CInt(1500 + b), 1500, CInt(1500 + b), 1500 + Picture1.ScaleHeight(), RGB(255, 255, 255));
        b = CInt(Picture1.ScaleWidth() / G + b);
        a = CInt(Picture1.ScaleHeight() / G + a);
    }
}
