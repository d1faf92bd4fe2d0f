// Where a session's window opens: at its profile's origin, each coordinate on its own, else where the system puts it.
#include "emulator/shell/win32/window_layout.h"
#include "tests/support/display/drawn_session.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

std::pair<LONG, LONG> corner_of(const DrawnSession& drawn)
{
    RECT frame{};
    GetWindowRect(drawn.session->hwnd, &frame);
    return {frame.left, frame.top};
}

std::pair<LONG, LONG> opened_at(std::int32_t x, std::int32_t y)
{
    profile settings = drawing_profile();
    settings.origin_x = x;
    settings.origin_y = y;
    const DrawnSession drawn{settings};
    set_window_title(drawn.session);  // Which shows the window, once its session is connected.
    return corner_of(drawn);
}

TEST(WindowPlace, TheProfilesOriginPlacesTheWindow)
{
    const auto [usual_x, usual_y] = opened_at(origin_not_set, origin_not_set);
    ASSERT_NE(std::pair(usual_x, usual_y), std::pair(37L, 53L));

    const std::pair<std::pair<std::int32_t, std::int32_t>, std::pair<LONG, LONG>> cases[] = {
        {{37, 53}, {37, 53}},
        {{origin_not_set, 53}, {usual_x, 53}},
        {{37, origin_not_set}, {37, usual_y}},
    };
    for (const auto& [origin, expected] : cases)
        EXPECT_EQ(opened_at(origin.first, origin.second), expected) << origin.first << ", " << origin.second;
}

}  // namespace
