#pragma once
// The windows were designed for an 800 x 600 screen. On a larger one the
// game grows with it, as much as the screen allows in both directions; on
// a smaller one it shrinks, so that nothing of it is cut off.

// The zoom that fills a screen of width x height logical pixels (after the
// desktop's own scaling).
double zoomToFill(double width, double height);

// A zoom the player asked for, lowered to the largest that fits the screen.
double zoomThatFits(double asked, double width, double height);
