/*
 * Guesses a server's type from the text of its greeting or its replies to HELP and SYST, and notes
 * which optional commands HELP lists. Each kind of reply has its own table of signatures, searched
 * by one shared function. No state is kept here: a result without a value leaves the caller free
 * to try another reply.
 */
#include "ftp/protocol/host_type.h"

#include "ftp/protocol/reply.h"
#include "ftp/text.h"

#include <span>

namespace vorp {
namespace {

// Catches a type added without a name, or the reverse, but not two names in the wrong order.
static_assert(HostTypeIndex(HostType::CorvalentaVms) + 1 == HostTypeNames.size());

enum class Place { Anywhere, AtStart };

struct Signature {
    std::wstring_view text;
    HostType type;
    Place place = Place::Anywhere;
};

constexpr Signature greeting_signatures[]{{L"(EXOS", HostType::Exos}};

constexpr Signature help_signatures[]{
    {L"NCSA", HostType::Ncsa},
    {L"CUTCP", HostType::Ncsa},
    {L"214-PC FTP server", HostType::WinQvt, Place::AtStart},
    {L"QVT", HostType::WinQvt},
    {L"211-FTP Software PC/TCP FTP Server for Windows", HostType::OnNet, Place::AtStart},
    {L"PC/TCP 3.10", HostType::OnNet},
};

// The order matters, as the first match wins: a line with both MultiNet and VMS must give
// VmsMultinet.
constexpr Signature syst_signatures[]{
    {L"Windows_NT", HostType::WindowsNt},
    {L"WINDOWS NT Type: L8", HostType::SoftwareInnovations},
    {L"UNIX", HostType::Unix},
    {L"MultiNet", HostType::VmsMultinet},
    {L"VMS", HostType::VmsUcx},
    {L"PC Type: L8", HostType::Os2},
    {L"OS/MVS", HostType::IbmMvs},
};

std::optional<HostType> FirstMatch(std::span<const Signature> signatures, std::wstring_view line)
{
    for (const Signature& signature : signatures) {
        if (signature.place == Place::AtStart ? line.starts_with(signature.text) : Contains(line, signature.text))
            return signature.type;
    }
    return std::nullopt;
}

}  // namespace

void NoteCapabilities(Capabilities& capabilities, std::wstring_view line)
{
    // Flags are only ever added, so the lines of a reply may come one by one and in any order.
    capabilities.canMakeDir |= Contains(line, L"MKD");
    capabilities.canRemoveDir |= Contains(line, L"RMD");
    capabilities.canRename |= Contains(line, L"RNFR");
    capabilities.canDelete |= Contains(line, L"DELE");
}

std::optional<HostType> HostTypeFromGreeting(std::wstring_view line)
{
    return FirstMatch(greeting_signatures, line);
}

// A refusal is tested before the signatures: a first line with code 500 gives Ka9q whatever its
// text.
std::optional<HostType> HostTypeFromHelp(std::wstring_view line)
{
    // KA9Q is the one server that has no HELP.
    if (ReplyClass(LineCode(line)) == Reply::PermanentFailure)
        return HostType::Ka9q;
    return FirstMatch(help_signatures, line);
}

std::optional<HostType> HostTypeFromSyst(std::wstring_view line)
{
    return FirstMatch(syst_signatures, line);
}

}  // namespace vorp
