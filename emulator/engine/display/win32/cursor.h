// The shape of the cursor and its blinking. What the portable core needs of the cursor is in platform.h.
#pragma once

#include "emulator/engine/types.h"

void cursor_blink_on(lu* session);
void cursor_blink_off(lu* session);
void cursor_block(lu* session);
void cursor_underline(lu* session);

/// Takes a blinking cursor to its other phase.
void blink_cursor(lu* session);

/// Takes the cursor out of the bitmap for a scope. If it was drawn, it is drawn again in the same place.
class CursorSetAside {
public:
    explicit CursorSetAside(lu* session);
    ~CursorSetAside();
    CursorSetAside(const CursorSetAside&) = delete;
    CursorSetAside& operator=(const CursorSetAside&) = delete;

private:
    lu* session_;
    bool was_drawn_;
};
