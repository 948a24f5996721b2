// The last piece home: the result, and a level-up for the newest picture.
#include "Module1.h"
#include "Playgamen.h"

using namespace platform;
using namespace Module1;

// Ends a game once exactly all pieces are home: 25 for adults, 9 for a child. An adult who clears
// picture level + 1 raises the level (at most 7), saves it and sees "レベルUP". Both modes then show
// the result, enable Command4 and stop Timer1; a child's seconds are copied from Label1's caption.
void playgamen::CheckCompletion()
{
    if (childMode == False && placedCount == 25) {
        if (pictureNo == level + 1) {
            level = static_cast<Integer>(level + 1);
            if (level > 7)
                level = 7;
            SaveLevel();
            Label1.setCaption(QStringLiteral("レベルUP"));
        }
        Label2.setCaption(QStringLiteral("クリア！") + CStr(timeCount) + QStringLiteral("秒"));
        Command4.setEnabled(true);
        Timer1.setEnabled(false);
    }
    if (childMode == True && placedCount == 9) {
        Label2.setCaption(QStringLiteral("できた！") + Label1.Caption() + QStringLiteral("秒"));
        Command4.setEnabled(true);
        Timer1.setEnabled(false);
    }
}
