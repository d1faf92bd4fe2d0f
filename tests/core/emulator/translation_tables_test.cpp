#include "emulator/engine/session/tables.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

struct Pair {
    std::uint8_t ebcdic;
    std::uint8_t internal;
};

// The characters that the host's EBCDIC and the internal display code share, by the host's code for each.
constexpr Pair shared_characters[] = {
    {0x00, 0x00},  // NUL
    {0x0C, 0x02},  // FF
    {0x0D, 0x05},  // CR
    {0x15, 0x03},  // NL
    {0x19, 0x01},  // EM
    {0x1C, 0x9F},  // DUP
    {0x1E, 0x9E},  // FM
    {0x40, 0x10},  // space
    {0x4A, 0x1B},  // cent
    {0x4B, 0x32},  // .
    {0x4C, 0x09},  // <
    {0x4D, 0x0D},  // (
    {0x4E, 0x35},  // +
    {0x4F, 0x16},  // solid bar
    {0x50, 0x30},  // &
    {0x5A, 0x19},  // !
    {0x5B, 0x1A},  // $
    {0x5C, 0xBF},  // *
    {0x5D, 0x0C},  // )
    {0x5E, 0xBE},  // ;
    {0x5F, 0x36},  // not
    {0x60, 0x31},  // -
    {0x61, 0x14},  // /
    {0x6A, 0x17},  // broken bar
    {0x6B, 0x33},  // ,
    {0x6C, 0x2E},  // %
    {0x6D, 0x2F},  // _
    {0x6E, 0x08},  // >
    {0x6F, 0x18},  // ?
    {0x79, 0x3D},  // grave
    {0x7A, 0x34},  // :
    {0x7B, 0x2C},  // #
    {0x7C, 0x2D},  // at sign
    {0x7D, 0x12},  // '
    {0x7E, 0x11},  // =
    {0x7F, 0x13},  // "
    {0xA1, 0x3B},  // ~
    {0xC0, 0x0F},  // {
    {0xD0, 0x0E},  // }
    {0xE0, 0x15},  // backslash
};

// Runs of letters and digits: the first EBCDIC code, the first internal code, and how many follow in step.
struct Run {
    std::uint8_t ebcdic;
    std::uint8_t internal;
    int count;
};
constexpr Run letters_and_digits[] = {
    {0x81, 0x80, 9},  {0x91, 0x89, 9}, {0xA2, 0x92, 8},  // a-i, j-r, s-z
    {0xC1, 0xA0, 9},  {0xD1, 0xA9, 9}, {0xE2, 0xB2, 8},  // A-I, J-R, S-Z
    {0xF0, 0x20, 10},                                    // 0-9
};

// Internal codes without a character of their own in EBCDIC go out as the nearest one: the second apostrophe, and
// the accented capitals as their plain letters.
constexpr Pair sent_as_nearest[] = {
    {0x7D, 0x3E}, {0xE8, 0x67}, {0xC1, 0x68}, {0xE5, 0x69}, {0xE5, 0x6A},
    {0xC9, 0x6B}, {0xD6, 0x6C}, {0xE4, 0x6D}, {0xE8, 0x6E}, {0xC3, 0x6F},
};

constexpr std::uint8_t internal_minus = 0x31;
constexpr std::uint8_t ebcdic_minus = 0x60;

template <typename Visit>
void for_each_shared(Visit visit)
{
    for (const Pair pair : shared_characters)
        visit(pair);
    for (const Run run : letters_and_digits) {
        for (int step = 0; step < run.count; ++step)
            visit(Pair{static_cast<std::uint8_t>(run.ebcdic + step), static_cast<std::uint8_t>(run.internal + step)});
    }
}

void expect_tables_equal(const TranslationTable& actual, const TranslationTable& expected)
{
    for (std::size_t code = 0; code < expected.size(); ++code)
        EXPECT_EQ(int{actual[code]}, int{expected[code]}) << "at code 0x" << std::hex << code;
}

TEST(DefaultTranslationTables, EbcdicBecomesTheSharedCharacterAndAnyOtherCodeAMinus)
{
    TranslationTable expected{};
    expected.fill(internal_minus);
    for_each_shared([&](Pair pair) { expected[pair.ebcdic] = pair.internal; });
    expect_tables_equal(default_eitab, expected);
}

TEST(DefaultTranslationTables, TheInternalCodeGoesBackToTheSameEbcdic)
{
    TranslationTable expected{};
    expected.fill(ebcdic_minus);
    for_each_shared([&](Pair pair) { expected[pair.internal] = pair.ebcdic; });
    for (const Pair pair : sent_as_nearest)
        expected[pair.internal] = pair.ebcdic;
    expect_tables_equal(default_ietab, expected);
}

}  // namespace
