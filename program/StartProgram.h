#pragma once
// Where the program starts: the splash window, which leads on to the game.

void startProgram();
