// The graphics control block: parser states, drawing attributes, the graphics cursor and the display list.
#pragma once

struct GraphicsCursor {
    bool attached = false;
    bool shown = false;
    bool alternate_shape = false;
};

struct grcb {
    GraphicsCursor cursor;
    bool input_armed = false;  ///< The next read reports the graphics cursor.

    // The graphics area, and where the origin of the host's coordinates lies in it, in pixels.
    int width = 0;
    int height = 0;
    int origin_x = 0;
    int origin_y = 0;
};
