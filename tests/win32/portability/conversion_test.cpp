/*
 * Checks conversion between ANSI and wide text, first in the C locale and then in code page 932,
 * where one character can take two bytes.
 */
#include "common/conversion.h"
#include "common/separators.h"

#include <gtest/gtest.h>

#include <clocale>

namespace {

TEST(Conversion, KeepsBytesAboveAscii)
{
    EXPECT_STREQ(AnsiToWideAlloc("caf\xE9").get(), L"caf\u00E9");
    EXPECT_STREQ(WideToAnsiAlloc(L"caf\u00E9").get(), "caf\xE9");
    EXPECT_STREQ(AnsiToWideAlloc("").get(), L"");
    EXPECT_STREQ(WideToAnsiAlloc(L"").get(), "");
}

TEST(Conversion, MarksACharacterThatTheLocaleLacks)
{
    EXPECT_STREQ(WideToAnsiAlloc(L"a\u8868b").get(), "a?b");
}

// In code page 932 the second byte of U+8868 is that of a backslash.
class DoubleByteLocale : public testing::Test {
    void SetUp() override { ASSERT_TRUE(std::setlocale(LC_CTYPE, "Japanese_Japan.932")); }
    void TearDown() override { std::setlocale(LC_CTYPE, "C"); }
};

TEST_F(DoubleByteLocale, TextThatNeedsMoreBytesThanCharactersIsWholeAndTerminated)
{
    // Three characters become six bytes here, so a buffer sized by the character count would be
    // too short.
    EXPECT_STREQ(WideToAnsiAlloc(L"\u8868\u8868\u8868").get(), "\x95\x5C\x95\x5C\x95\x5C");
}

TEST_F(DoubleByteLocale, ASecondByteIsNoSeparator)
{
    // A look at the last byte alone would append nothing here and, below, strip half a character.
    EXPECT_STREQ(AppendTrailingCharA("\x95\x5C", L'\\').get(), "\x95\x5C\\");
    EXPECT_STREQ(StripTrailingCharA("\x95\x5C", L'\\').get(), "\x95\x5C");
}

}  // namespace
