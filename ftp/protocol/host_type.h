// The kinds of FTP server that Vorp knows, and how their replies give them away.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace vorp {

/// Profiles store these numbers.
enum class HostType {
    AutoDetect = 6000,
    Chameleon,
    PcTcp,
    IbmPc,
    IbmVm,
    Ka9q,
    Ncsa,
    SiNt,
    SuperTcp,
    Exos,
    Unix,
    VmsMultinet,
    VmsUcx,
    WinQvt,
    WindowsNt,
    Solaris,
    SoftwareInnovations,
    Os2,
    IbmMvs,
    OnNet,
    CorvalentaVms,
};

/// In the order of HostType.
constexpr std::array HostTypeNames{
    L"Auto Detect",
    L"NetManage Chameleon TCP/IP",
    L"FTP Software PC-TCP",
    L"IBM-PC TCP/IP",
    L"IBM-VM/MVS",
    L"KA9Q/NOS",
    L"NCSA/CUTCP",
    L"SI FTPD for Microsoft Windows NT",
    L"SuperTCP FTPD",
    L"Unisys 5000 (EXOS)",
    L"UNIX (Default)",
    L"VMS-Multinet",
    L"VMS-UCX",
    L"WinQVT/Net",
    L"Microsoft Windows NT",
    L"Sun Solaris - UNIX",
    L"Software Innovations TCP/IP",
    L"OS2 PC Type L8",
    L"IBM-MVS",
    L"FTP Software PC/TCP 3.X  OnNet 1.X",
    L"Corvalenta VMS FTP",
};

constexpr std::size_t HostTypeIndex(HostType type)
{
    return static_cast<std::size_t>(type) - static_cast<std::size_t>(HostType::AutoDetect);
}

/// AutoDetect for an index outside HostTypeNames.
constexpr HostType HostTypeAt(std::size_t index)
{
    return index < HostTypeNames.size() ? static_cast<HostType>(index + static_cast<std::size_t>(HostType::AutoDetect))
                                        : HostType::AutoDetect;
}

constexpr bool IsVms(HostType type)
{
    return type == HostType::VmsMultinet || type == HostType::VmsUcx || type == HostType::CorvalentaVms;
}

/// Which of the optional commands a server knows.
struct Capabilities {
    bool canMakeDir = false;
    bool canRemoveDir = false;
    bool canRename = false;
    bool canDelete = false;
};

/// Adds the commands that one line of the reply to HELP lists.
void NoteCapabilities(Capabilities& capabilities, std::wstring_view line);

/// Each gives the host type that a line betrays, if any. For HELP, that is the reply's first line.
std::optional<HostType> HostTypeFromGreeting(std::wstring_view line);
std::optional<HostType> HostTypeFromHelp(std::wstring_view line);
std::optional<HostType> HostTypeFromSyst(std::wstring_view line);

}  // namespace vorp
