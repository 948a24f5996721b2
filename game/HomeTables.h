#pragma once
// Where each piece belongs: its place on the board when the picture was cut.
#include "platform/Table.h"

namespace Module1 {

using platform::Integer;

struct HomePos {
    Integer x; // Left of the piece on its home cell, twips
    Integer y; // Top
};

extern platform::Table<HomePos, 1, 25> homeAdult;
extern platform::Table<HomePos, 1, 9> homeChild;

} // namespace Module1
