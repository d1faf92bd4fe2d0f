// The cursor's field, and the fields that take input. Every search ends after one round of the screen.
#pragma once

#include "emulator/engine/stream/presentation_space.h"

enum class Heading : int { Backward = -1, Forward = 1 };

/// The position `distance` cells on in a direction, wrapping.
inline int step(const lu* session, int position, Heading direction, int distance = 1)
{
    return wrap_position(session, position + static_cast<int>(direction) * distance);
}

inline int column_of(const lu* session, int position)
{
    return position % session->col;
}

inline int row_start(const lu* session, int position)
{
    return position - column_of(session, position);
}

inline bool in_last_row(const lu* session, int position)
{
    return position + session->col >= session->bufsize;
}

inline bool is_attribute_at(const lu* session, int position)
{
    return is_field_attribute(session->screen[position]);
}

/// A null or a blank.
inline bool is_space_at(const lu* session, int position)
{
    return session->screen[position] == display_code::null || session->screen[position] == display_code::blank;
}

/// The first position from `start` on that satisfies the predicate, or `no_position`.
template <typename Predicate>
int find_position(const lu* session, int start, Heading direction, Predicate matches)
{
    for (int distance = 0; distance < session->bufsize; ++distance) {
        if (const int position = step(session, start, direction, distance); matches(position))
            return position;
    }
    return no_position;
}

/// The first field attribute in the cells from `start` up to `end`, or `end`.
int stop_at_attribute(const lu* session, int start, int end);

/// Looks `cur_fa` up anew. The host may have rewritten the fields since the last key, so every key begins with this.
void locate_field(lu* session);

/// Keeps `cur_fa` in step.
void move_cursor(lu* session, int position);

/// Puts the cursor on the first cell of the field that starts at `attribute`.
void enter_field(lu* session, int attribute);

bool in_protected_field(lu* session, int position);

/// Whether the operator may change a cell.
bool is_input_cell(lu* session, int position);

/// Sets the modified-data tag of a cell's field, if it has one.
void mark_field_modified(lu* session, int position);

/// The attribute of the first field, from `start` on, that is neither protected nor empty; `cur_fa` when there is none.
int next_input_field(const lu* session, int start);
int prev_input_field(const lu* session, int start);
