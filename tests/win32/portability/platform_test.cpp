/*
 * Checks how version numbers map to platform codes, how a child window is centred in its parent,
 * and whether the administrator check agrees with Windows. The window cases use real windows
 * without borders, so that the expected corners follow from the sizes alone.
 */
#include "common/platform.h"

#include "common/handles.h"

#include <gtest/gtest.h>

#include <array>

namespace {

TEST(Platform, ClassifiesVersionNumbers)
{
    // The lowest byte is the major version and the next one the minor: 0x3303 is 3.51, as 0x33 is
    // 51. The top bit is clear on NT.
    const std::tuple<DWORD, std::uint32_t, bool> cases[] = {
        {0x0000'0A03, 1, false}, {0x0421'3203, 2, true}, {0xC000'0004, 3, true},
        {0x8000'0A03, 4, false}, {0x0000'3303, 5, true}, {0x0000'0A04, 6, true},
    };
    for (const auto& [version, code, short_names] : cases) {
        EXPECT_EQ(platform_of_version(version), PlatformCode{code}) << std::hex << version;
        EXPECT_EQ(has_short_names(PlatformCode{code}), short_names) << code;
    }
    EXPECT_EQ(GetPlatformCode(), PlatformCode::LaterNt);
}

HWND create_window(HWND parent, int width, int height)
{
    // The odd position makes sure that a centred window really had to move. Children are destroyed
    // with their parent.
    return CreateWindowA("STATIC", "", parent ? WS_CHILD : WS_POPUP, 7, 9, width, height, parent, nullptr, nullptr,
                         nullptr);
}

std::array<LONG, 4> place_in_parent(HWND child)
{
    RECT place{};
    GetWindowRect(child, &place);
    // A RECT is laid out as two points, hence the count of 2.
    MapWindowPoints(nullptr, GetParent(child), reinterpret_cast<POINT*>(&place), 2);
    return {place.left, place.top, place.right, place.bottom};
}

TEST(CenterWindowInParent, CentresAndRaisesTheChildButKeepsItsCornerInside)
{
    const UniqueWindow parent{create_window(nullptr, 200, 100)};
    const HWND large = create_window(parent.get(), 300, 150);
    const HWND small = create_window(parent.get(), 51, 20);

    EXPECT_TRUE(CenterWindowInParent(parent.get(), large));
    EXPECT_TRUE(CenterWindowInParent(parent.get(), small));

    EXPECT_EQ(place_in_parent(large), (std::array<LONG, 4>{0, 0, 300, 150}));
    // (200 - 51) / 2 is 74 when rounded down, and (100 - 20) / 2 is 40. The large child would
    // start at -50 and is held at 0.
    EXPECT_EQ(place_in_parent(small), (std::array<LONG, 4>{74, 40, 125, 60}));
    EXPECT_EQ(GetTopWindow(parent.get()), small);
    EXPECT_FALSE(CenterWindowInParent(parent.get(), nullptr));
}

TEST(Administrator, TheAnswerAgreesWithTheSystems)
{
    BYTE administrators[SECURITY_MAX_SID_SIZE];
    DWORD size = sizeof administrators;
    BOOL member = FALSE;
    ASSERT_TRUE(CreateWellKnownSid(WinBuiltinAdministratorsSid, nullptr, administrators, &size));
    ASSERT_TRUE(CheckTokenMembership(nullptr, administrators, &member));

    // Compared with the system's answer, so the test holds for either kind of account.
    EXPECT_EQ(IsUserAdministrator(), member);
}

TEST(Administrator, AnOrdinaryUserLacksThePrivilege)
{
    BYTE users[SECURITY_MAX_SID_SIZE];
    DWORD size = sizeof users;
    ASSERT_TRUE(CreateWellKnownSid(WinBuiltinUsersSid, nullptr, users, &size));

    EXPECT_FALSE(includes_administrators({.GroupCount = 1, .Groups = {{users, SE_GROUP_ENABLED}}}));
    EXPECT_EQ(GetLastError(), ERROR_PRIVILEGE_NOT_HELD);
}

}  // namespace
