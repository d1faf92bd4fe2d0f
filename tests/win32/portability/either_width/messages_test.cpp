/*
 * Checks the calls that load, format, print and show texts, which come from format strings, string
 * resources, module messages or system errors. The shared inserts feed the formatting cases. For
 * message boxes, a hook on the test's own thread reads each box into a global and answers it, so
 * the cases run unattended and can compare both the text and the returned button.
 */
#include "common/messages.h"

#include "tests/win32/portability/either_width/fixtures.h"
#include "tests/win32/portability/either_width/texts.h"

#include <functional>

namespace {

const HMODULE program = GetModuleHandle(nullptr);
// As an argument array, each element is either a number or a pointer cast to one: %1 is the name,
// %2 is 36.
const DWORD_PTR inserts[] = {reinterpret_cast<DWORD_PTR>(TEXT("Ada")), 36};
constexpr LANGID english = MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US);
// Windows reserves codes with bit 29 set for applications, so the system has no message for this
// one.
constexpr DWORD error_without_text = 0x2000'1234;

TEST(LoadStringAlloc, LoadsLongStringsWhole)
{
    for (const auto& [id, length] : {std::pair{IDS_259_CHARACTERS, 259}, {IDS_600_CHARACTERS, 600}}) {
        Text expected;
        for (int i = 0; i < length; ++i)
            expected += static_cast<TCHAR>('0' + i % 10);
        EXPECT_STREQ(AW(LoadStringAlloc)(program, id).get(), expected.c_str());
    }
}

TEST(LoadStringAlloc, FailsForAMissingOrEmptyString)
{
    // A missing string and an empty one give the same error, so a caller cannot tell them apart.
    EXPECT_TRUE(failed_with(ERROR_NOT_ENOUGH_MEMORY, AW(LoadStringAlloc)(program, IDS_MISSING)));
    EXPECT_TRUE(failed_with(ERROR_NOT_ENOUGH_MEMORY, AW(LoadStringAlloc)(program, IDS_EMPTY)));
}

TEST(Formatting, TakesTheFormatFromEachSource)
{
    // Inserts go by number, not by position, and 36 is 24 in hexadecimal.
    EXPECT_STREQ(AW(FormatStringAlloc)(TEXT("%2!x! %1"), inserts, 0).get(), TEXT("24 Ada"));
    EXPECT_STREQ(AW(FormatStringAlloc)(TEXT("100%%"), nullptr, 0).get(), TEXT("100%"));
    EXPECT_STREQ(AW(FormatResourceStringAlloc)(program, inserts, IDS_GREETING, 0).get(), TEXT("Hello Ada, 36"));
    EXPECT_STREQ(AW(FormatModuleMessageAlloc)(program, inserts, MSG_COUNT, english, 0).get(), TEXT("Ada has 36"));

    EXPECT_FALSE(AW(FormatResourceStringAlloc)(program, inserts, IDS_MISSING, 0));
    EXPECT_TRUE(
        failed_with(ERROR_MR_MID_NOT_FOUND, AW(FormatModuleMessageAlloc)(program, inserts, MSG_MISSING, english, 0)));
}

TEST(Formatting, PassesExtraFlagsOn)
{
    // With inserts ignored, the placeholders stay in the text and no arguments are needed.
    EXPECT_STREQ(AW(FormatResourceStringAlloc)(program, nullptr, IDS_GREETING, FORMAT_MESSAGE_IGNORE_INSERTS).get(),
                 TEXT("Hello %1, %2!d!"));
}

using PrintLastError = InScratchDirectory;

TEST_F(PrintLastError, WritesALineOnlyWhenThereIsAText)
{
    std::FILE* log = std::fopen("log", "w");
    // The error without a text comes first and must add nothing, not even an empty line, to the
    // log.
    for (const DWORD error : {error_without_text, DWORD{ERROR_FILE_NOT_FOUND}}) {
        SetLastError(error);
        // This flag makes the system replace the message's own line break by a blank, hence the
        // blank before the newline that is expected below.
        AW(PrintLastError)(log, english, FORMAT_MESSAGE_MAX_WIDTH_MASK);
    }
    std::fclose(log);

    std::ifstream written{"log"};
    EXPECT_EQ(std::string(std::istreambuf_iterator{written}, {}), "File not found. \n");
}

// Written by the hook and read by the test after the box has closed; both run on one thread.
Text last_box;

Text text_of(HWND window)
{
    TCHAR text[MAX_PATH]{};
    GetWindowText(window, text, MAX_PATH);
    return text;
}

// A hook that reads each box as soon as it is set up, and answers No.
LRESULT CALLBACK answer_box(int code, WPARAM wparam, LPARAM lparam)
{
    constexpr int message_text_id = 0xFFFF;
    const auto* call = reinterpret_cast<const CWPRETSTRUCT*>(lparam);
    // This kind of hook runs after the window has handled the message, so caption and text are
    // already in place.
    if (code == HC_ACTION && call->message == WM_INITDIALOG) {
        EXPECT_EQ(text_of(call->hwnd), TEXT("Caption"));
        last_box = text_of(GetDlgItem(call->hwnd, message_text_id));
        // Without an answer the box would wait for a user and the test would hang.
        SendMessage(call->hwnd, WM_COMMAND, IDNO, 0);
    }
    return CallNextHookEx(nullptr, code, wparam, lparam);
}

TEST(MessageBoxes, ShowTheirTextAndReturnTheAnswer)
{
    const TCHAR* caption = TEXT("Caption");
    const auto module_box = [&](DWORD id) {
        return AW(ModuleMessageBox)(nullptr, program, inserts, id, english, caption, 0, MB_YESNO);
    };
    const auto resource_box = [&](UINT id) {
        return AW(ResourceStringMessageBox)(nullptr, program, inserts, id, english, caption, 0, MB_YESNO);
    };
    const auto format_box = [&](const TCHAR* format) {
        return AW(FormatStringMessageBox)(nullptr, format, inserts, english, caption, 0, MB_YESNO);
    };
    const auto error_box = [&](DWORD error) {
        // Set right before the call, because the box takes its text from the last error.
        SetLastError(error);
        return AW(LastErrorMessageBox)(nullptr, english, caption, 0, MB_YESNO);
    };
    const std::pair<std::function<int()>, Text> cases[] = {
        {std::bind(module_box, MSG_COUNT), TEXT("Ada has 36")},
        {std::bind(resource_box, IDS_GREETING), TEXT("Hello Ada, 36")},
        {std::bind(format_box, TEXT("%1?")), TEXT("Ada?")},
        {std::bind(error_box, ERROR_FILE_NOT_FOUND), TEXT("File not found.\r\n")},
        {std::bind(module_box, MSG_MISSING), {}},
        {std::bind(resource_box, IDS_MISSING), {}},
        {std::bind(error_box, error_without_text), {}},
    };

    const UniqueResource<HHOOK, UnhookWindowsHookEx> hook{
        SetWindowsHookEx(WH_CALLWNDPROCRET, answer_box, nullptr, GetCurrentThreadId())};
    // An empty text stands for a box that must not appear: the call returns 0 and the cleared
    // global stays empty.
    for (const auto& [show, text] : cases) {
        last_box.clear();
        EXPECT_EQ(show(), text.empty() ? 0 : IDNO);
        EXPECT_EQ(last_box, text);
    }
}

}  // namespace
