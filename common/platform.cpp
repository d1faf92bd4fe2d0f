#include "common/platform.h"

#include "common/allocation.h"

#include <span>

namespace {

constexpr DWORD not_nt_bit = 0x80000000;
constexpr BYTE windows95_major = 4;
constexpr BYTE nt3_major = 3;
constexpr BYTE nt310_minor = 10;
constexpr BYTE nt350_minor = 50;

int centred_offset(int outer_size, int inner_size)
{
    return std::max((outer_size - inner_size) / 2, 0);
}

UniqueResource<PSID, FreeSid> administrators_id()
{
    constexpr BYTE sub_authority_count = 2;
    SID_IDENTIFIER_AUTHORITY authority = {SECURITY_NT_AUTHORITY};
    PSID id = nullptr;
    AllocateAndInitializeSid(&authority, sub_authority_count, SECURITY_BUILTIN_DOMAIN_RID, DOMAIN_ALIAS_RID_ADMINS, 0,
                             0, 0, 0, 0, 0, &id);
    return UniqueResource<PSID, FreeSid>{id};
}

}  // namespace

PlatformCode platform_of_version(DWORD version)
{
    const BYTE major = LOBYTE(LOWORD(version));
    const BYTE minor = HIBYTE(LOWORD(version));
    if (version & not_nt_bit)
        return major >= windows95_major ? PlatformCode::Windows95 : PlatformCode::Win32s;
    if (major != nt3_major)
        return PlatformCode::LaterNt;
    if (minor == nt310_minor)
        return PlatformCode::Nt310;
    return minor == nt350_minor ? PlatformCode::Nt350 : PlatformCode::OtherNt3;
}

PlatformCode GetPlatformCode()
{
    return platform_of_version(GetVersion());
}

BOOL CenterWindowInParent(HWND parent, HWND child)
{
    RECT area{};
    RECT frame{};
    if (!GetClientRect(parent, &area) || !GetWindowRect(child, &frame))
        return FALSE;
    const int x = centred_offset(area.right, frame.right - frame.left);
    const int y = centred_offset(area.bottom, frame.bottom - frame.top);
    return SetWindowPos(child, HWND_TOP, x, y, 0, 0, SWP_NOSIZE);
}

BOOL includes_administrators(const TOKEN_GROUPS& groups)
{
    const auto administrators = administrators_id();
    if (!administrators)
        return FALSE;
    for (const SID_AND_ATTRIBUTES& group : std::span{&groups.Groups[0], groups.GroupCount}) {
        if (EqualSid(group.Sid, administrators.get()))
            return TRUE;
    }
    return false_because(ERROR_PRIVILEGE_NOT_HELD);
}

BOOL IsUserAdministrator()
{
    HANDLE opened = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_READ, &opened))
        return FALSE;
    const UniqueHandle token{opened};

    DWORD size = 0;
    GetTokenInformation(token.get(), TokenGroups, nullptr, 0, &size);
    const UniqueHeap<BYTE> groups = allocate_zeroed<BYTE>(size);
    if (!groups || !GetTokenInformation(token.get(), TokenGroups, groups.get(), size, &size))
        return FALSE;
    return includes_administrators(*reinterpret_cast<const TOKEN_GROUPS*>(groups.get()));
}
