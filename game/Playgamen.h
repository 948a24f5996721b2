#pragma once
// The game window: its rules, one handler per event, sharing the game's
// variables below.
#include "platform/Table.h"
#include "windows/PlaygamenDesign.h"

class playgamen : public PlaygamenDesign {
public:
    playgamen();

    // Mode choice, restart and exit
    void Form_Load() override;
    void Command1_Click();
    void Command2_Click();
    void Command4_Click();
    void Command5_Click();
    void Form_Close() override;

    // Picture choice and cutting
    void Image1_Click(platform::Integer Index);

    // Start
    void Command3_Click();

    // Drag and snap
    void Picture2_MouseDown(platform::Integer Index, platform::Integer Button, platform::Integer Shift,
                            platform::Single X, platform::Single Y);
    void Picture2_MouseMove(platform::Integer Index, platform::Integer Button, platform::Integer Shift,
                            platform::Single X, platform::Single Y);
    void Picture2_MouseUp(platform::Integer Index, platform::Integer Button, platform::Integer Shift,
                          platform::Single X, platform::Single Y);

    // Clock
    void Timer1_Timer();

private:
    void DrawBoardLines();
    void SetTimeLimit();
    void CheckCompletion();
    void ReportUnreadablePicture(platform::Integer Index);

    platform::Integer rowEnd = 0;    // the piece that ends the row being cut
    platform::Integer timeCount = 0; // what the clock shows at its next tick
    platform::Table<platform::Integer, 1, 25> pieceLocked; // -1: fixed
    platform::Integer placedCount = 0; // pieces snapped home this game
    platform::Integer dragging = 0;    // -1 while a piece is carried
    platform::Integer childMode = 0;   // -1: 3 x 3 pieces, 0: 5 x 5
    platform::Integer pickArmed = 0;   // -1 while a picture may be chosen
    platform::Integer pictureNo = 0;   // the chosen picture
    platform::Single grabX = 0;        // where the piece was taken hold of
    platform::Single grabY = 0;
    platform::Integer pieceTotal = 0; // pieces of the game last restarted

    friend class PlaygamenProbe; // tests read the game's variables
};
