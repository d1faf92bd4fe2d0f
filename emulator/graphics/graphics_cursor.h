// The graphics cursor, which the host attaches and places. What the engine needs of it is in graphics.h.
#pragma once

#include "emulator/graphics/operand.h"

void gr_attach_cursor(lu* session);
void gr_set_cursor_position(lu* session, Operand operand);

/// Keeps the graphics cursor out of the way for a scope, if it is shown.
class HiddenGraphicsCursor {
public:
    explicit HiddenGraphicsCursor(lu* session);
    ~HiddenGraphicsCursor();
    HiddenGraphicsCursor(const HiddenGraphicsCursor&) = delete;
    HiddenGraphicsCursor& operator=(const HiddenGraphicsCursor&) = delete;

private:
    lu* session_;
    bool was_shown_;
};
