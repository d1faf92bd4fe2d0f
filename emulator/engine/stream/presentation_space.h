// The presentation space: positions, the field searches on which all field logic rests, and buffer addresses.
#pragma once

#include "emulator/engine/session/session.h"

/// Brings a position that has run off either end of the buffer back into it.
inline int wrap_position(const lu* session, int position)
{
    return (position % session->bufsize + session->bufsize) % session->bufsize;
}

inline int next_position(const lu* session, int position)
{
    return position + 1 < session->bufsize ? position + 1 : 0;
}

inline int previous_position(const lu* session, int position)
{
    return (position > 0 ? position : session->bufsize) - 1;
}

/// Makes a cell a null without attributes.
inline void clear_cell(lu* session, int position)
{
    session->screen[position] = display_code::null;
    session->xattr[position] = {};
}

/// The field attribute at or before a position, wrapping. When there is none, the screen counts as unformatted
/// from then on and the result is `no_position`.
int find_fa(lu* session, int position);

/// The same for the field attribute at or after a position.
int find_next_fa(lu* session, int position);

/// The extended attributes of the field that governs a position; none on an unformatted screen.
Attributes field_attributes(lu* session, int position);

/// The position that the address in `dscb.addr` names. A bad one is a data stream error and gives `no_position`.
int get_index(lu* session);

/// The 12-bit coded address of a position.
std::uint16_t get_addr(const lu* session, int position);

/// The printable byte that carries six bits, in an address or a field attribute.
std::uint8_t code_six_bits(int bits);

enum class ScreenSize : std::uint8_t { Default, Alternate, Unchanged };

/// Empties the screen and puts the cursor at 0.
void erase_ps(lu* session, ScreenSize size);
