// Where dialogs are put.
#include "emulator/shell/win32/window_layout.h"

#include <gtest/gtest.h>

namespace {

using Point = std::pair<int, int>;

UniqueWindow square_window(Point corner, int side)
{
    return UniqueWindow{CreateWindowA("STATIC", "", WS_POPUP, corner.first, corner.second, side, side, nullptr, nullptr,
                                      nullptr, nullptr)};
}

TEST(CenterDialog, KeepsItOverItsOwnerButOnTheScreen)
{
    const int right = GetSystemMetrics(SM_CXSCREEN);
    const int bottom = GetSystemMetrics(SM_CYSCREEN);
    const std::pair<Point, Point> cases[]{
        {{300, 200}, {250, 150}},
        {{10, 20}, {0, 0}},
        {{right - 110, bottom - 120}, {right - 200, bottom - 200}},
    };
    for (const auto& [owner_corner, expected] : cases) {
        const UniqueWindow dialog = square_window({1, 1}, 200);
        center_dialog(dialog.get(), square_window(owner_corner, 100).get());
        RECT rect{};
        GetWindowRect(dialog.get(), &rect);
        EXPECT_EQ(Point(rect.left, rect.top), expected);
    }
}

}  // namespace
