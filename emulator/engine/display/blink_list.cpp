/*
 * Cuts newly drawn areas out of a session's blink list and finds the bounds of what still blinks,
 * with the screen and the status line kept apart.
 */
#include "emulator/engine/display/blink_list.h"

void drop_from_blink_list(lu* session, const blink& area)
{
    // The ends are gathered here because the list must not grow while erase_if walks it.
    std::vector<blink> ends;
    std::erase_if(session->blink_list, [&](const blink& record) {
        const PixelRect& rect = record.rect;
        if (record.on_status_line != area.on_status_line || !overlap(rect, area.rect))
            return false;
        // A record from 10 to 50, cut by an area from 20 to 30, leaves 10 to 20 and 30 to 50.
        if (rect.left < area.rect.left)
            ends.push_back({{rect.left, rect.top, area.rect.left, rect.bottom}, record.on_status_line});
        if (rect.right > area.rect.right)
            ends.push_back({{area.rect.right, rect.top, rect.right, rect.bottom}, record.on_status_line});
        return true;
    });
    session->blink_list.insert(session->blink_list.end(), ends.begin(), ends.end());
}

PixelRect blinking_bounds(const lu* session, bool on_status_line)
{
    PixelRect bounds;
    for (const blink& record : session->blink_list) {
        if (record.on_status_line == on_status_line)
            bounds = bounding_rect(bounds, record.rect);
    }
    return bounds;
}
