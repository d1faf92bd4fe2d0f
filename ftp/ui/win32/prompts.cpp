#include "ftp/ui/win32/prompts.h"

#include "ftp/protocol/win32/cancellation.h"
#include "ftp/resources/control_ids.h"
#include "ftp/resources/string_ids.h"
#include "ftp/ui/win32/dialogs.h"
#include "ftp/ui/win32/log.h"

#include <algorithm>

namespace vorp {
namespace {

constexpr std::size_t longest_typed_answer = 69;

struct Prompt {
    unsigned title;
    std::wstring question;
    std::wstring answer;
};

Prompt& PromptOf(HWND dialog)
{
    return *reinterpret_cast<Prompt*>(GetWindowLongPtrW(dialog, DWLP_USER));
}

// A proposed name may be longer than one can type, and must not be cut when it is accepted.
std::size_t LongestAnswer(const Prompt& prompt)
{
    return std::max(longest_typed_answer, prompt.answer.size());
}

void OpenPrompt(HWND dialog, LPARAM parameter)
{
    SetWindowLongPtrW(dialog, DWLP_USER, parameter);
    const Prompt& prompt = PromptOf(dialog);
    SetWindowTextW(dialog, LoadText(prompt.title).c_str());
    SetItemText(dialog, IDC_QUESTION, prompt.question);
    SendDlgItemMessageW(dialog, IDC_ANSWER, EM_LIMITTEXT, LongestAnswer(prompt), 0);
    SetItemText(dialog, IDC_ANSWER, prompt.answer);
    CenterDialog(dialog);
}

void AcceptPrompt(HWND dialog)
{
    Prompt& prompt = PromptOf(dialog);
    prompt.answer = ItemText(dialog, IDC_ANSWER, LongestAnswer(prompt));
    EndDialog(dialog, TRUE);
}

int ShowBox(HWND owner, const std::wstring& text, const std::wstring& title, UINT buttons)
{
    return WorkerStopped() ? IDCANCEL : MessageBoxW(owner, text.c_str(), title.c_str(), buttons);
}

}  // namespace

extern "C" INT_PTR CALLBACK NQ_InputMsgProc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam)
{
    switch (message) {
    case WM_INITDIALOG:
        OpenPrompt(dialog, lparam);
        return TRUE;
    case WM_GETDLGCODE:
        return AnswerWith(dialog, DLGC_WANTALLKEYS);
    case WM_KEYDOWN:
    case WM_CHAR:
        LogMessage(message == WM_KEYDOWN ? IDS_KEY_DOWN : IDS_CHARACTER);
        return TRUE;
    case WM_COMMAND:
        if (LOWORD(wparam) != IDOK)
            break;
        AcceptPrompt(dialog);
        return TRUE;
    }
    return HandleCommonDialogMessage(dialog, message, wparam);
}

static std::optional<std::wstring> RunPrompt(const wchar_t* dialog_name, HWND owner, Prompt prompt)
{
    if (!RunDialog(dialog_name, owner, NQ_InputMsgProc, reinterpret_cast<LPARAM>(&prompt)))
        return std::nullopt;
    return prompt.answer;
}

std::optional<std::wstring> InputBox(const std::wstring& proposal, unsigned title, unsigned question,
                                     const Inserts& inserts, HWND owner)
{
    return RunPrompt(L"DLG_INPUT", owner, {title, FormatText(LoadText(question), inserts), proposal});
}

std::optional<std::wstring> PasswordBox(unsigned question)
{
    return RunPrompt(L"DLG_INPUT_PASSWORD", program.mainWindow, {IDS_TITLE_PASSWORD, LoadText(question), L""});
}

std::wstring AskFor(unsigned title, unsigned question, const Inserts& inserts)
{
    return InputBox(L"", title, question, inserts).value_or(L"");
}

Names SelectedOrAsked(int list, unsigned title, unsigned question)
{
    if (Names selected = SelectedNames(list); !selected.empty())
        return selected;
    const std::wstring name = AskFor(title, question);
    return name.empty() ? Names{} : Names{name};
}

bool ConfirmDelete(const std::wstring& name)
{
    const std::wstring question = FormatText(LoadText(IDS_ASK_TO_DELETE), {name});
    return ShowBox(program.mainWindow, question, LoadText(IDS_TITLE_VERIFY_DELETION), MB_YESNO) == IDYES;
}

void ShowError(unsigned message, const Inserts& inserts)
{
    ShowBox(GetActiveWindow(), FormatText(LoadText(message), inserts), program_name, MB_OK);
}

}  // namespace vorp
