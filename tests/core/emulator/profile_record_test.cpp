/*
 * Checks how a startup profile is put together from command-line options, an optional user record
 * and the machine's record, and how a raw record is normalized. built() parses the arguments and
 * merges them with a user record over machine_default(). The two default records hold different
 * texts, colours and fonts, so a value in the result tells which source supplied it. The last test
 * works on raw bytes and depends on the exact layout of the record.
 */
#include "emulator/shell/profile_record.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <optional>
#include <tuple>

namespace {

profile machine_default()
{
    profile record{};
    record.model = "3179-G";
    record.title = "machine";
    record.charmap = "machine.map";
    record.eimap = "machine.ei";
    record.extended = record.bell = record.minimized = true;
    record.comm.telnet_host = "machine.example";
    record.comm.telnet_port = 23;
    record.origin_x = record.origin_y = 10;
    record.icon_x = record.icon_y = 20;
    for (ColorEntry& color : record.colors)
        color.rgbResult = 0x111111;
    for (StoredFont& font : record.fonts.font)
        font.face_name = "Machine Mono";
    return record;
}

// Red and Blue are marked as set, while Pink has a colour but no mark, so its 0x333333 must lose
// to the machine's 0x111111. The origin pairs an unset x with a y of 30, to show that half an
// origin counts as none.
profile user_default()
{
    profile record{};
    record.title = "user";
    record.charmap = "user.map";
    record.comm.telnet_port = number_not_set;
    record.origin_x = origin_not_set;
    record.origin_y = record.icon_x = record.icon_y = 30;
    record.colors[Red].set = record.colors[Blue].set = true;
    record.colors[Red].rgbResult = record.colors[Blue].rgbResult = 0x222222;
    record.colors[Pink].rgbResult = 0x333333;
    record.fonts.font_chosen[StatusFont] = true;
    record.fonts.font[StatusFont].face_name = "User Mono";
    return record;
}

profile built(const Arguments& arguments, const std::optional<profile>& user)
{
    return profile_from_options(parse_options(arguments).value(), user, machine_default());
}

TEST(ProfileFromOptions, TheMachineSuppliesWhatTheUserHasNotChosen)
{
    const profile record = built({}, user_default());
    EXPECT_EQ(record.title.view(), "user");
    EXPECT_EQ(record.charmap.view(), "user.map");
    EXPECT_EQ(record.eimap.view(), "machine.ei");
    EXPECT_EQ(record.model.view(), "3179-G");
    EXPECT_EQ(record.comm.telnet_host.view(), "machine.example");
    EXPECT_EQ(record.comm.telnet_port, 23);
    // The unset x drops the user's y of 30 as well, which gives the machine's 10, 10. The icon's
    // origin is set and keeps its 30.
    EXPECT_EQ(std::tuple(record.origin_x, record.origin_y, record.icon_x), std::tuple(10, 10, 30));
    EXPECT_EQ(record.colors[Red].rgbResult, 0x222222u);
    EXPECT_EQ(record.colors[Pink].rgbResult, 0x111111u);
    // A colour taken from the machine comes out marked as set although neither record marked it.
    // The same holds for the display font below.
    EXPECT_TRUE(record.colors[Pink].set);
    EXPECT_EQ(record.fonts.font[StatusFont].face_name.view(), "User Mono");
    EXPECT_EQ(record.fonts.font[DisplayFont].face_name.view(), "Machine Mono");
    EXPECT_TRUE(record.fonts.font_chosen[DisplayFont]);
    EXPECT_TRUE(record.minimized);
}

TEST(ProfileFromOptions, AUsersSwitchCountsEvenWhenItIsOff)
{
    // user_default() does not assign bell, so value-initialization leaves it false, and that still
    // beats the machine's true.
    EXPECT_FALSE(built({}, user_default()).bell);
    EXPECT_TRUE(built({}, std::nullopt).bell);
}

TEST(ProfileFromOptions, OptionsComeFirstAndAreCutToTheirFields)
{
    const profile record = built({"Quelby.exe", "-title", std::string(500, 't'), "-charmap", "", "-model", "3192g",
                                  "-telnetport", "3270", "-geometry", "1 2", "-red", "0", "+bell", "-extended"},
                                 user_default());
    // The 500 characters are cut to 99, and "3192g" becomes "3192-G". Blue has no option here, so
    // it still comes from the user.
    EXPECT_EQ(record.title.view(), std::string(99, 't'));
    EXPECT_TRUE(record.charmap.empty());
    EXPECT_EQ(record.model.view(), "3192-G");
    EXPECT_EQ(record.comm.telnet_port, 3270);
    EXPECT_EQ(std::pair(record.origin_x, record.origin_y), std::pair(1, 2));
    EXPECT_EQ(record.colors[Red].rgbResult, 0u);
    EXPECT_EQ(record.colors[Blue].rgbResult, 0x222222u);
    EXPECT_TRUE(record.bell);
    EXPECT_FALSE(record.extended);
}

// The first source that sets an origin gives it whole, with each coordinate in its place; the window's origin and
// the icon's are chosen apart.
TEST(ProfileFromOptions, EachOriginComesWholeFromTheFirstSourceThatSetsIt)
{
    // The coordinates are all different numbers, so a swapped pair or a mix-up of window and icon
    // shows in the result.
    profile machine = machine_default();
    machine.origin_x = 11, machine.origin_y = 12, machine.icon_x = 13, machine.icon_y = 14;
    profile user{};
    user.origin_x = 21, user.origin_y = 22, user.icon_x = 23, user.icon_y = 24;
    profile user_without_origins{};
    user_without_origins.origin_x = user_without_origins.icon_x = origin_not_set;
    user_without_origins.origin_y = user_without_origins.icon_y = 5;

    // For example, "-geometry 31 32" beside the user's record moves the window to 31, 32 and
    // leaves the icon at the user's 23, 24. In the second case the y of 5 is dropped because its x
    // is not set.
    const std::tuple<Arguments, std::optional<profile>, std::array<int, 4>> cases[] = {
        {{}, std::nullopt, {11, 12, 13, 14}},
        {{}, user_without_origins, {11, 12, 13, 14}},
        {{}, user, {21, 22, 23, 24}},
        {{"Quelby.exe", "-geometry", "31 32"}, user, {31, 32, 23, 24}},
        {{"Quelby.exe", "-icongeometry", "33 34"}, std::nullopt, {11, 12, 33, 34}},
    };
    for (const auto& [arguments, user_record, expected] : cases) {
        const profile record = profile_from_options(parse_options(arguments).value(), user_record, machine);
        EXPECT_EQ((std::array{record.origin_x, record.origin_y, record.icon_x, record.icon_y}), expected)
            << arguments.size() << " arguments, user default " << user_record.has_value();
    }
}

TEST(NormalizeProfile, ChangesOnlyTheEndsOfTextsTheSlotsAndTheMode)
{
    // Filling the record with 'x' and comparing it whole also catches a write to a byte that is
    // not listed below.
    std::string expected(sizeof(profile), 'x');
    profile record;
    std::memcpy(static_cast<void*>(&record), expected.data(), sizeof record);

    normalize_profile(record);

    // These numbers are byte offsets into the record, so adding, moving or resizing a member means
    // working them out again.
    for (const int last_of_text : {99,   135,  391,  401,  523,  635,  735,  827,  887,  947,  1227, 1699, 1799,
                                   1899, 1999, 2099, 2199, 2299, 2503, 2603, 2703, 2819, 2919, 3023, 3127})
        expected[last_of_text] = 0;
    for (const int cleared : {144, 148, 404, 420, 532, 748, 1228, 1596, 2400, 2716, 3128, 3132, 3136})
        expected.replace(cleared, 4, 4, 0);
    // Has to follow the loop, which zeroes the four bytes at 3132. Setting the first of them makes
    // a little-endian 32-bit 1.
    expected[3132] = 1;
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&record), sizeof record), expected);
}

}  // namespace
