#include "ftp/protocol/win32/detection.h"

#include "ftp/protocol/win32/control.h"
#include "ftp/resources/string_ids.h"
#include "ftp/settings/win32/settings.h"
#include "ftp/ui/win32/log.h"

namespace vorp {
namespace {

struct HelpReply {
    std::optional<std::wstring> firstLine;
    Capabilities capabilities;
    bool whole = false;
};

// The reply is long and tells the user nothing, so it stays out of the log.
HelpReply AskHelp()
{
    HelpReply help;
    if (!SendLine(L"HELP"))
        return help;
    ReadReply([&](std::wstring_view line, bool more) {
        if (!help.firstLine)
            help.firstLine = line;
        if (more)
            NoteCapabilities(help.capabilities, line);
        help.whole = !more;
    });
    return help;
}

std::optional<HostType> AskSyst()
{
    std::optional<HostType> type;
    if (!SendLine(L"SYST"))
        return type;
    LogMessage(IDS_PLAIN_TEXT, {L"SYST"});
    ReadReply([&](std::wstring_view line, bool) {
        LogMessage(IDS_PLAIN_TEXT, {line});
        if (!type)
            type = HostTypeFromSyst(line);
    });
    return type;
}

HostType Identify(const HelpReply& help)
{
    std::optional<HostType> type = HostTypeFromHelp(*help.firstLine);
    if (!type && help.whole)
        type = AskSyst();
    return type.value_or(HostType::Unix);
}

}  // namespace

Capabilities DetectHostType()
{
    if (session.hostType == HostType::Solaris)
        return {.canMakeDir = true, .canRemoveDir = true, .canRename = true, .canDelete = true};

    HelpReply help = AskHelp();
    if (session.hostType == HostType::AutoDetect && help.firstLine)
        session.hostType = Identify(help);

    // MVS removes directories with DELE.
    help.capabilities.canRemoveDir |= session.hostType == HostType::IbmMvs;
    return help.capabilities;
}

}  // namespace vorp
