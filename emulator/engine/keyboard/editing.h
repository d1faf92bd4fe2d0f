// The keys that change the presentation space, under the rules of its fields and, in document mode, of the ruler.
// A refusal is shown on the status line.
#pragma once

#include "emulator/engine/types.h"

/// The characters that the keyboard table turns into Field Mark and DUP.
constexpr std::uint8_t field_mark_character = 0xFE;
constexpr std::uint8_t duplicate_character = 0xFF;

void key_char(lu* session, std::uint8_t character);
void key_delete(lu* session);
void key_erase_eof(lu* session);

void set_insert_mode(lu* session, bool on);

/// Copies cells with their extended attributes. The two places may overlap, but not wrap.
void copy_cells(lu* session, int from, int count, int to);

/// Where the nulls and blanks begin with which the cells from `start` up to `end` close.
int end_of_text(const lu* session, int start, int end);
