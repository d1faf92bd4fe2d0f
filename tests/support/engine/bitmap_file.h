// A small sample of the bitmap files with which a user replaces status symbols.
#pragma once

#include "tests/support/engine/bytes.h"

/// Two by two pixels, black but for the top left one.
inline Bytes corner_bitmap_file()
{
    const Bytes file_header = hex("424D 46000000 00000000 3E000000");
    const Bytes info_header = hex("28000000 02000000 02000000 0100 0100") + Bytes(24, 0);
    const Bytes black_and_white = hex("00000000 FFFFFF00");
    return file_header + info_header + black_and_white + hex("00000000 80000000");
}
