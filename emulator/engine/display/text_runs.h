// Cuts the presentation space into runs: the cells of one row that look alike and can be drawn with one call.
#pragma once

#include "emulator/engine/session/session.h"

struct TextRun {
    int position = 0;
    Attributes appearance;
    std::string text;            ///< One font code for each cell; blanks in a run of programmed symbols.
    std::vector<int> overlined;  ///< The positions of its DUP and FM characters.

    int length() const { return static_cast<int>(text.size()); }
};

/// The runs of `count` cells from `start` on, wrapping at the end of the buffer.
std::vector<TextRun> cut_into_runs(lu* session, int start, int count);
