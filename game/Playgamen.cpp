/*
 * Wires the window's buttons, timer, thumbnails and pieces to their handlers.
 */
#include "Playgamen.h"

using namespace platform;

playgamen::playgamen()
{
    Command1.Click = [this] { Command1_Click(); };
    Command2.Click = [this] { Command2_Click(); };
    Command3.Click = [this] { Command3_Click(); };
    Command4.Click = [this] { Command4_Click(); };
    Command5.Click = [this] { Command5_Click(); };
    Timer1.Tick = [this] { Timer1_Timer(); };
    // Each element of a control array is wired with its own index captured, so one handler serves
    // the whole array.
    Image1.setWiring([this](Image &image, Integer index) {
        image.Click = [this, index] { Image1_Click(index); };
    });
    // Each of a piece's three mouse events passes its index first, so the handlers know which
    // piece it was.
    Picture2.setWiring([this](PictureBox &piece, Integer index) {
        piece.MouseDown = [this, index](Integer b, Integer s, Single x, Single y) {
            Picture2_MouseDown(index, b, s, x, y);
        };
        piece.MouseMove = [this, index](Integer b, Integer s, Single x, Single y) {
            Picture2_MouseMove(index, b, s, x, y);
        };
        piece.MouseUp = [this, index](Integer b, Integer s, Single x, Single y) {
            Picture2_MouseUp(index, b, s, x, y);
        };
    });
}
