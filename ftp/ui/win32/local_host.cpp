#include "ftp/ui/win32/local_host.h"

#include "ftp/protocol/win32/connect.h"
#include "ftp/resources/string_ids.h"
#include "ftp/ui/win32/log.h"
#include "ftp/ui/win32/window_thread.h"
#include "ftp/win32/code_page.h"
#include "ftp/win32/program.h"

#include <chrono>

namespace vorp {
namespace {

struct Opening {
    PendingResolution addresses;
    std::wstring winsock;
};

Opening opening;

void LogLibrary()
{
    LogMessage(IDS_WINSOCK, {opening.winsock});
    LogMessage(IDS_BANNER);
}

}  // namespace

void LogLocalHost(const std::string& winsock_description)
{
    opening.winsock = ToWide(winsock_description);
    const std::optional<std::wstring> name = LocalHostName();
    if (!name)
        return LogLibrary();

    LogMessage(IDS_LOCAL_HOST, {*name});
    opening.addresses = ResolveApart(*name, [] { PostMessageW(program.mainWindow, WM_LOCAL_HOST_RESOLVED, 0, 0); });
}

void FinishLocalHostLog()
{
    // Any program could send the message.
    if (!opening.addresses.Asked() || !opening.addresses.Answered(std::chrono::milliseconds{0}))
        return;

    const Resolution resolution = opening.addresses.Take();
    if (resolution.addresses.empty())
        LogError(L"gethostbyname", resolution.error);
    for (const in_addr address : resolution.addresses)
        LogMessage(IDS_LOCAL_ADDRESS, {DottedAddress(address)});
    LogLibrary();
}

}  // namespace vorp
