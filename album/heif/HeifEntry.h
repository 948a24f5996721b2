#pragma once
// The one entry of the HEIF reader (HeifReader.cpp), a library of its own
// that the album loads when a phone's photo is first read: libheif and its
// HEVC and AV1 codecs are then not mapped and relocated at every start.
// It is built with the program, from the same tree, so the album's own
// types pass through it.
#include "album/HeifSquare.h"

#include <QByteArray>

#define TANAPIKO_HEIF_ENTRY "tanapiko_heif_square_1"

extern "C" {
// Reads the photo in `*bytes` into `square`: its upright centred square, or why there is none.
typedef void (*tanapiko_heif_square_entry)(const QByteArray *bytes, album::HeifSquare *square);
}
