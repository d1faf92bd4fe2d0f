#include "ftp/ui/win32/host_dialog.h"

#include "common/check_boxes.h"
#include "ftp/resources/control_ids.h"
#include "ftp/resources/string_ids.h"
#include "ftp/settings/scramble.h"
#include "ftp/settings/win32/profiles.h"
#include "ftp/settings/win32/settings.h"
#include "ftp/text.h"
#include "ftp/ui/win32/colours.h"
#include "ftp/ui/win32/dialogs.h"
#include "ftp/ui/win32/gateway_dialog.h"
#include "ftp/ui/win32/prompts.h"

namespace vorp {
namespace {

template <typename Value>
struct Field {
    int id;
    Value SessionSettings::*setting;
};

constexpr Field<std::wstring> text_fields[]{
    {IDC_HOST, &SessionSettings::host},
    {IDC_USER, &SessionSettings::userId},
    {IDC_PASSWORD, &SessionSettings::password},
    {IDC_INITIAL_DIR, &SessionSettings::initialDir},
};

constexpr Field<unsigned> number_fields[]{
    {IDC_TIMEOUT, &SessionSettings::timeout},
    {IDC_RETRIES, &SessionSettings::retries},
    {IDC_PORT, &SessionSettings::ftpPort},
};

LRESULT SendToCombo(HWND dialog, int id, UINT message, WPARAM wparam = 0, const wchar_t* text = nullptr)
{
    return SendDlgItemMessageW(dialog, id, message, wparam, reinterpret_cast<LPARAM>(text));
}

// CB_ERR when the list has no such entry, in any letter case.
LRESULT FindProfileEntry(HWND dialog, const std::wstring& name)
{
    constexpr auto whole_list = static_cast<WPARAM>(-1);
    return SendToCombo(dialog, IDC_PROFILE, CB_FINDSTRINGEXACT, whole_list, name.c_str());
}

std::wstring TypedProfileName(HWND dialog)
{
    return ItemText(dialog, IDC_PROFILE, longest_profile_text);
}

void FocusOn(HWND dialog, int id)
{
    SendMessageW(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(GetDlgItem(dialog, id)), TRUE);
}

void FillProfileCombo(HWND dialog)
{
    for (const std::wstring& name : ListProfiles())
        SendToCombo(dialog, IDC_PROFILE, CB_ADDSTRING, 0, name.c_str());
}

void AskMailAddressIfUnknown(HWND dialog)
{
    if (!CurrentOptions().mailAddress.empty())
        return;
    if (const auto address = InputBox(L"", IDS_TITLE_ANONYMOUS, IDS_ASK_MAIL_ADDRESS, {}, dialog))
        ChangeOptions([&](ProgramOptions& options) { options.mailAddress = *address; });
}

void ShowSession(HWND dialog)
{
    for (const auto& field : text_fields)
        SetItemText(dialog, field.id, session.*field.setting);
    for (const auto& field : number_fields)
        SetDlgItemInt(dialog, field.id, session.*field.setting, FALSE);
    set_checked(dialog, IDC_ANONYMOUS, EqualsIgnoringCase(session.userId, anonymous_user));
    set_checked(dialog, IDC_SAVE_PASSWORD, session.savePassword);
    set_checked(dialog, IDC_USE_GATEWAY, !session.gatewayHost.empty());
    SendToCombo(dialog, IDC_HOST_TYPE, CB_SETCURSEL, HostTypeIndex(session.hostType));
}

void LoadProfileToDialog(HWND dialog, const std::wstring& name)
{
    session.profileName = name;
    LoadProfile();
    if (EqualsIgnoringCase(session.userId, anonymous_user) && session.password.empty()) {
        session.password = CurrentOptions().mailAddress;
        AskMailAddressIfUnknown(dialog);
    }
    ShowSession(dialog);
}

void ReadSession(HWND dialog)
{
    for (const auto& field : text_fields)
        session.*field.setting = ItemText(dialog, field.id, longest_profile_text);
    for (const auto& field : number_fields)
        session.*field.setting = GetDlgItemInt(dialog, field.id, nullptr, FALSE);
    if (session.timeout == 0 || session.timeout > longest_timeout)
        session.timeout = longest_timeout;

    const std::wstring name = TypedProfileName(dialog);
    session.profileName = name.empty() ? session.host : name;
    session.savePassword = is_checked(dialog, IDC_SAVE_PASSWORD);
    session.hostType = HostTypeAt(SendToCombo(dialog, IDC_HOST_TYPE, CB_GETCURSEL));
}

void OpenDialog(HWND dialog)
{
    FillProfileCombo(dialog);
    for (const wchar_t* name : HostTypeNames)
        SendToCombo(dialog, IDC_HOST_TYPE, CB_ADDSTRING, 0, name);
    SetItemText(dialog, IDC_PROFILE, session.profileName);
    CenterDialog(dialog);
    LoadProfileToDialog(dialog, session.profileName.empty() ? session.host : session.profileName);
}

void LoadSelectedProfile(HWND dialog)
{
    const LRESULT index = SendToCombo(dialog, IDC_PROFILE, CB_GETCURSEL);
    if (index == CB_ERR)
        return;
    std::wstring name(SendToCombo(dialog, IDC_PROFILE, CB_GETLBTEXTLEN, index), L'\0');
    name.resize(SendToCombo(dialog, IDC_PROFILE, CB_GETLBTEXT, index, name.data()));
    LoadProfileToDialog(dialog, name);
}

void OnProfileCombo(HWND dialog, WORD notification)
{
    if (notification == CBN_SELCHANGE)
        return LoadSelectedProfile(dialog);
    if (notification != CBN_EDITCHANGE && notification != CBN_KILLFOCUS)
        return;

    // The focus also leaves as the dialog ends or opens another. Loading the profile again then would throw away what
    // was typed but not saved, such as the password.
    const std::wstring name = TypedProfileName(dialog);
    if (notification == CBN_EDITCHANGE || (!name.empty() && name != session.profileName))
        LoadProfileToDialog(dialog, name);
}

void OnAnonymous(HWND dialog)
{
    if (!is_checked(dialog, IDC_ANONYMOUS))
        return;
    SetItemText(dialog, IDC_USER, std::wstring{anonymous_user});
    AskMailAddressIfUnknown(dialog);
    SetItemText(dialog, IDC_PASSWORD, CurrentOptions().mailAddress);
    FocusOn(dialog, IDC_ANONYMOUS);
}

void SettleGateway(HWND dialog)
{
    session.useGateway = is_checked(dialog, IDC_USE_GATEWAY);
    if (session.useGateway)
        RunGatewayDialog(dialog);
}

void OnOk(HWND dialog)
{
    ReadSession(dialog);
    SettleGateway(dialog);
    EndDialog(dialog, TRUE);
}

// Tells the user about a name that cannot be a profile's.
bool CheckProfileName()
{
    if (!session.profileName.empty() && !IsProfileName(session.profileName))
        ShowError(IDS_BAD_PROFILE_NAME, {session.profileName});
    return IsProfileName(session.profileName);
}

void OnSave(HWND dialog)
{
    ReadSession(dialog);
    if (CheckProfileName()) {
        SaveProfile();
        SettleGateway(dialog);
        if (FindProfileEntry(dialog, session.profileName) == CB_ERR)
            SendToCombo(dialog, IDC_PROFILE, CB_ADDSTRING, 0, session.profileName.c_str());
    }
    FocusOn(dialog, IDC_PROFILE);
}

// The entry that takes its place is selected, or else the first.
void RemoveProfileEntry(HWND dialog)
{
    const LRESULT index = FindProfileEntry(dialog, session.profileName);
    const LRESULT left = index == CB_ERR ? 0 : SendToCombo(dialog, IDC_PROFILE, CB_DELETESTRING, index);
    if (SendToCombo(dialog, IDC_PROFILE, CB_SETCURSEL, index != CB_ERR && index < left ? index : 0) == CB_ERR)
        SetItemText(dialog, IDC_PROFILE, L"");
}

void OnDelete(HWND dialog)
{
    session.profileName = TypedProfileName(dialog);
    if (CheckProfileName()) {
        DeleteProfile();
        RemoveProfileEntry(dialog);
    }
    LoadProfileToDialog(dialog, TypedProfileName(dialog));
    FocusOn(dialog, IDC_PROFILE);
}

bool OnCommand(HWND dialog, WORD id, WORD notification)
{
    switch (id) {
    case IDC_PROFILE:
        OnProfileCombo(dialog, notification);
        return true;
    case IDC_ANONYMOUS:
        OnAnonymous(dialog);
        return true;
    case IDC_SAVE_PROFILE:
        OnSave(dialog);
        return true;
    case IDC_DELETE_PROFILE:
        OnDelete(dialog);
        return true;
    case IDOK:
        OnOk(dialog);
        return true;
    default:
        return false;
    }
}

}  // namespace

extern "C" INT_PTR CALLBACK NQ_HostMsgProc(HWND dialog, UINT message, WPARAM wparam, LPARAM)
{
    switch (message) {
    case WM_INITDIALOG:
        OpenDialog(dialog);
        return TRUE;
    case WM_CTLCOLORLISTBOX:
        return WhiteBackground(wparam);
    case WM_COMMAND:
        if (OnCommand(dialog, LOWORD(wparam), HIWORD(wparam)))
            return TRUE;
        break;
    }
    return HandleCommonDialogMessage(dialog, message, wparam);
}

bool RunHostDialog()
{
    return RunDialog(L"DLG_HOST", program.mainWindow, NQ_HostMsgProc);
}

}  // namespace vorp
