/*
 * Checks the helpers that copy and join strings, handle trailing separators and edit separated
 * lists. The cases are tables of inputs and expected results, and list cases also compare the flag
 * that tells whether the item was added or removed.
 */
#include "common/separators.h"
#include "common/text_copies.h"

#include "tests/win32/portability/either_width/fixtures.h"

namespace {

TEST(TextCopies, JoinInOrder)
{
    EXPECT_STREQ(AW(ConcatStringsAlloc)({TEXT("one"), TEXT(""), TEXT(" two")}).get(), TEXT("one two"));
    EXPECT_STREQ(AW(ConcatStringsAlloc)({}).get(), TEXT(""));
    EXPECT_STREQ(AW(DuplicateStringAlloc)(TEXT("one")).get(), TEXT("one"));
}

TEST(Separators, AtMostOneIsAppendedOrStripped)
{
    const struct {
        const TCHAR *text, *appended, *stripped;
    } cases[] = {
        {TEXT(""), TEXT(""), TEXT("")},
        {TEXT("/"), TEXT("/"), TEXT("")},
        {TEXT("a/b"), TEXT("a/b/"), TEXT("a/b")},
        {TEXT("a//"), TEXT("a//"), TEXT("a/")},
    };
    // Only the last character counts: "a//" gets no third slash and loses just one, and an empty
    // text stays empty.
    for (const auto& [text, appended, stripped] : cases) {
        EXPECT_STREQ(AW(AppendTrailingChar)(text, L'/').get(), appended);
        EXPECT_STREQ(AW(StripTrailingChar)(text, L'/').get(), stripped);
    }
}

TEST(Separators, RemoveCharCountsWhatItRemoves)
{
    int count = -1;
    EXPECT_STREQ(AW(RemoveChar)(TEXT("-1-2--3"), L'-', count).get(), TEXT("123"));
    EXPECT_EQ(count, 4);
    EXPECT_STREQ(AW(RemoveChar)(TEXT("123"), L'-', count).get(), TEXT("123"));
    EXPECT_EQ(count, 0);
}

// The last field is the expected flag, which need not say whether the text itself changed.
struct ListCase {
    const TCHAR* list;
    const TCHAR* item;
    bool match_case;
    const TCHAR* result;
    bool changed;
};

TEST(Lists, AnItemIsAddedOnlyOnce)
{
    // A match needs the whole element: "a" is not found in "ab;", whose trailing separator is then
    // reused. An empty item is never added. Accented letters that differ in case count as
    // different even when case is ignored.
    const ListCase cases[] = {
        {TEXT("a;b"), TEXT("B"), false, TEXT("a;b"), false},
        {TEXT("a;b"), TEXT("B"), true, TEXT("a;b;B"), true},
        {TEXT("ab;"), TEXT("a"), false, TEXT("ab;a"), true},
        {TEXT(""), TEXT("a"), false, TEXT("a"), true},
        {TEXT("a;;b"), TEXT(""), false, TEXT("a;;b"), false},
        {TEXT("\xC9"), TEXT("\xE9"), false, TEXT("\xC9;\xE9"), true},
    };
    for (const auto& [list, item, match_case, result, changed] : cases) {
        // Starts as the opposite of the expected flag, so the call has to write it.
        bool added = !changed;
        EXPECT_STREQ(AW(AddListItem)(added, list, item, L';', match_case).get(), result);
        EXPECT_EQ(added, changed) << testing::PrintToString(list);
    }
}

TEST(Lists, RemovingAnItemDropsEmptyElementsToo)
{
    // The flag tells only whether the item was found: ";a;;B;" shrinks to "a;B", yet nothing
    // counts as removed, as "b" does not match "B" here. Where the item does occur, every copy
    // goes.
    const ListCase cases[] = {
        {TEXT("b;;c;b"), TEXT("b"), true, TEXT("c"), true},    {TEXT("a;B;bb"), TEXT("b"), false, TEXT("a;bb"), true},
        {TEXT(";a;;B;"), TEXT("b"), true, TEXT("a;B"), false}, {TEXT("a;;b"), TEXT(""), true, TEXT("a;b"), false},
        {TEXT("b"), TEXT("b"), true, TEXT(""), true},
    };
    for (const auto& [list, item, match_case, result, changed] : cases) {
        bool removed = !changed;
        EXPECT_STREQ(AW(RemoveListItem)(removed, list, item, L';', match_case).get(), result);
        EXPECT_EQ(removed, changed) << testing::PrintToString(list);
    }
}

}  // namespace
