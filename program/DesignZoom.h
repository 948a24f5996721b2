#pragma once
// The windows were designed for an 800 x 600 screen. On a larger one the
// game grows with it, as much as the screen allows in both directions.

// The zoom that fills a screen of width x height logical pixels (after the
// desktop's own scaling); never below 1.
double zoomToFill(double width, double height);
