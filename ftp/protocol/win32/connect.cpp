#include "ftp/protocol/win32/connect.h"

#include "common/handles.h"
#include "ftp/resources/string_ids.h"
#include "ftp/settings/win32/settings.h"
#include "ftp/text.h"
#include "ftp/ui/win32/log.h"
#include "ftp/win32/code_page.h"

#include <process.h>

#include <array>
#include <cstring>
#include <limits>
#include <memory>
#include <string>

namespace vorp {
namespace {

constexpr std::size_t longest_local_host_name = 64;

Resolution AskResolver(const std::string& name)
{
    const hostent* entry = gethostbyname(name.c_str());
    if (!entry)
        return {{}, WSAGetLastError()};

    Resolution resolution;
    for (char* const* address = entry->h_addr_list; *address; ++address)
        std::memcpy(&resolution.addresses.emplace_back(), *address, sizeof(in_addr));
    return resolution;
}

std::optional<u_short> FindPort(const std::wstring& service, const std::wstring& protocol)
{
    const servent* entry = getservbyname(ToBytes(service).c_str(), ToBytes(protocol).c_str());
    if (const int number = LeadingNumber(service); !entry && number != 0)
        return static_cast<u_short>(number);
    if (session.ftpPort != standard_ftp_port) {
        LogMessage(IDS_PORT_OVERRIDDEN, {session.ftpPort});
        // A larger number would wrap round to some other port, perhaps another server's.
        if (session.ftpPort > std::numeric_limits<u_short>::max()) {
            LogMessage(IDS_NO_SERVICE, {std::to_wstring(session.ftpPort)});
            return std::nullopt;
        }
        return static_cast<u_short>(session.ftpPort);
    }
    if (entry)
        return ntohs(entry->s_port);
    if (EqualsIgnoringCase(service, L"ftp"))
        return standard_ftp_port;
    LogMessage(IDS_NO_SERVICE, {service});
    return std::nullopt;
}

std::optional<in_addr> FindHost(const std::wstring& host)
{
    if (const Resolution resolution = ResolveHost(host); !resolution.addresses.empty())
        return resolution.addresses.front();

    in_addr address{};
    address.s_addr = inet_addr(ToBytes(host).c_str());
    if (address.s_addr != INADDR_NONE && !IsCancelled())
        return address;
    LogMessage(IDS_NO_HOST, {host});
    return std::nullopt;
}

std::optional<int> FindProtocol(const std::wstring& protocol)
{
    if (const protoent* entry = getprotobyname(ToBytes(protocol).c_str()))
        return entry->p_proto;
    if (EqualsIgnoringCase(protocol, L"tcp"))
        return IPPROTO_TCP;
    LogMessage(IDS_NO_PROTOCOL, {protocol});
    return std::nullopt;
}

SOCKET CreateReusableSocket(int protocol)
{
    SOCKET socket = CreateSocket(protocol);
    if (socket == INVALID_SOCKET)
        LogSocketError(L"create socket");
    else if (!EnableOption(socket, SO_REUSEADDR))
        CloseSocket(socket);
    return socket;
}

}  // namespace

// Shared by the thread that asks and the one that waits; the last to let go of it ends it. Its lock and condition are
// the system's slim ones, which hold no kernel object: the standard library's future makes an event the first time
// that both threads meet at it, and never closes it.
struct PendingResolution::State {
    std::string host;
    std::function<void()> told;
    SRWLOCK lock = SRWLOCK_INIT;
    CONDITION_VARIABLE changed = CONDITION_VARIABLE_INIT;
    std::optional<Resolution> answer;

    void Answer(Resolution resolution)
    {
        AcquireSRWLockExclusive(&lock);
        answer = std::move(resolution);
        ReleaseSRWLockExclusive(&lock);
        WakeAllConditionVariable(&changed);
    }
};

namespace {

unsigned __stdcall Ask(void* parameter)
{
    const std::unique_ptr<std::shared_ptr<PendingResolution::State>> state{
        static_cast<std::shared_ptr<PendingResolution::State>*>(parameter)};
    (*state)->Answer(AskResolver((*state)->host));
    (*state)->told();
    return 0;
}

}  // namespace

PendingResolution::PendingResolution(std::shared_ptr<State> state) : state{std::move(state)} {}

bool PendingResolution::Asked() const
{
    return state != nullptr;
}

bool PendingResolution::Answered(std::chrono::milliseconds time) const
{
    AcquireSRWLockExclusive(&state->lock);
    if (!state->answer)
        SleepConditionVariableSRW(&state->changed, &state->lock, static_cast<DWORD>(time.count()), 0);
    const bool answered = state->answer.has_value();
    ReleaseSRWLockExclusive(&state->lock);
    return answered;
}

Resolution PendingResolution::Take()
{
    AcquireSRWLockExclusive(&state->lock);
    Resolution resolution = std::move(state->answer).value_or(Resolution{});
    ReleaseSRWLockExclusive(&state->lock);
    state.reset();
    return resolution;
}

std::optional<std::wstring> LocalHostName()
{
    std::array<char, longest_local_host_name + 1> name{};
    if (gethostname(name.data(), longest_local_host_name) != 0)
        return std::nullopt;
    return ToWide(name.data());
}

PendingResolution ResolveApart(const std::wstring& name, std::function<void()> answered)
{
    // The resolver cannot be interrupted, so it is asked on a thread that shares nothing and can be left behind. The
    // thread is the system's own rather than the threads library's: a worker that started just as such a thread of the
    // library ended could spin for good inside the library at its first wait.
    auto state = std::make_shared<PendingResolution::State>();
    state->host = ToBytes(name);
    state->told = std::move(answered);
    auto given = std::make_unique<std::shared_ptr<PendingResolution::State>>(state);
    const UniqueHandle thread{reinterpret_cast<HANDLE>(_beginthreadex(nullptr, 0, Ask, given.get(), 0, nullptr))};
    if (thread)
        given.release();  // The thread owns it now.
    else
        state->Answer({{}, static_cast<int>(GetLastError())});
    return PendingResolution{state};
}

Resolution ResolveHost(const std::wstring& name)
{
    PendingResolution answer = ResolveApart(name, [] {});
    if (WaitUntil([&](auto time) { return answer.Answered(time); }, std::nullopt))
        return answer.Take();
    return {{}, WSAEINTR};
}

SOCKET ConnectService(const std::wstring& host, const std::wstring& service, const std::wstring& protocol)
{
    AppendLog(L"  ");
    const std::optional<u_short> port = FindPort(service, protocol);
    const std::optional<in_addr> address = port ? FindHost(host) : std::nullopt;
    const std::optional<int> protocol_number = address ? FindProtocol(protocol) : std::nullopt;
    SOCKET socket = protocol_number ? CreateReusableSocket(*protocol_number) : INVALID_SOCKET;
    if (socket == INVALID_SOCKET)
        return socket;

    LogMessage(IDS_CONNECTING, {DottedAddress(*address)});
    if (ConnectSocket(socket, {AF_INET, htons(*port), *address, {}})) {
        LogMessage(IDS_CONNECTED, {DottedAddress(*address), *port});
        return socket;
    }
    LogSocketError(L"connect");
    LogMessage(IDS_CANNOT_CONNECT, {host, service, *port});
    CloseSocket(socket, Closing::Abortive);
    return socket;
}

SOCKET ConnectTcp(const std::wstring& host, const std::wstring& service)
{
    return ConnectService(host, service, L"tcp");
}

}  // namespace vorp
