/*
 * Moves the connection settings between `session` and the registry, where each profile has a
 * subkey of its own. `session.profileName` chooses that subkey for every load, save and delete, so
 * it must be set first. When it is no valid profile name, loads give defaults, and saves and
 * deletes do nothing. Passwords pass through the scrambling on their way in and out, and the
 * gateway's user and password are loaded and saved apart from the rest.
 */
#include "ftp/settings/win32/profiles.h"

#include "ftp/settings/scramble.h"
#include "ftp/settings/win32/registry.h"
#include "ftp/settings/win32/settings.h"
#include "ftp/text.h"
#include "ftp/win32/code_page.h"

namespace vorp {
namespace {

constexpr const wchar_t* host_value = L"HOST";
constexpr const wchar_t* user_value = L"UID";
constexpr const wchar_t* password_value = L"PWD";
constexpr const wchar_t* directory_value = L"DIR";
constexpr const wchar_t* host_type_value = L"TYPE";
constexpr const wchar_t* timeout_value = L"TIMEOUT";
constexpr const wchar_t* retries_value = L"RETRIES";
constexpr const wchar_t* port_value = L"FTPPORT";
constexpr const wchar_t* gateway_host_value = L"GATEHOST";
constexpr const wchar_t* gateway_user_value = L"GATEUSERID";
constexpr const wchar_t* gateway_password_value = L"GATEPASSWORD";

// A character can take two bytes, and each byte takes two digits.
constexpr std::size_t longest_stored_password = 4 * longest_profile_text;

std::optional<std::wstring> ReadText(const wchar_t* value, std::size_t longest = longest_profile_text)
{
    return IsProfileName(session.profileName) ? RegReadString(session.profileName, value, longest) : std::nullopt;
}

unsigned ReadNumber(const wchar_t* value, unsigned fallback)
{
    return IsProfileName(session.profileName) ? RegReadInt(session.profileName, value, fallback) : fallback;
}

// `user` must be the one that the password was saved with, since the name decides whether the
// stored text is scrambled. The callers therefore load the user first.
std::wstring ReadPassword(const wchar_t* value, const std::wstring& user)
{
    return ToWide(UnscramblePassword(user, ToBytes(ReadText(value, longest_stored_password).value_or(L""))));
}

// Without a valid profile name nothing is written, and the caller is not told.
void Write(const wchar_t* value, const std::optional<std::wstring>& data)
{
    if (IsProfileName(session.profileName))
        RegWriteValue(session.profileName, value, data);
}

// Without `keep`, Write gets no data in place of the password, so the password itself does not
// reach the registry.
void WritePassword(const wchar_t* value, bool keep, const std::wstring& user, const std::wstring& password)
{
    Write(value, keep ? std::optional{ToWide(ScramblePassword(user, ToBytes(password)))} : std::nullopt);
}

}  // namespace

bool IsProfileName(const std::wstring& name)
{
    // The registry ignores letter case, and takes a backslash for the start of another key's name.
    return !name.empty() && !EqualsIgnoringCase(name, config_key) && !Contains(name, L"\\");
}

std::vector<std::wstring> ListProfiles()
{
    std::vector<std::wstring> names = RegListSubkeys();
    // The subkey named by `config_key` lies among the profiles but is none, and must not be
    // offered as one.
    std::erase_if(names, std::not_fn(IsProfileName));
    return names;
}

void LoadProfile()
{
    constexpr auto auto_detect = static_cast<unsigned>(HostType::AutoDetect);
    // A profile without a host value takes its own name for the host.
    session.host = ReadText(host_value).value_or(session.profileName);
    session.userId = ReadText(user_value).value_or(L"");
    // A password means nothing without its user, so it is not even read then.
    session.password = session.userId.empty() ? L"" : ReadPassword(password_value, session.userId);
    // There is no stored flag for this: a password that was found shows that it was to be saved.
    session.savePassword = !session.password.empty();
    session.initialDir = ReadText(directory_value).value_or(L"");
    session.gatewayHost = ReadText(gateway_host_value).value_or(L"");
    // SaveProfile stores the enumerator's own number, while HostTypeAt takes a position counted
    // from AutoDetect. A missing value thus gives position 0.
    session.hostType = HostTypeAt(ReadNumber(host_type_value, auto_detect) - auto_detect);
    session.timeout = ReadNumber(timeout_value, longest_timeout);
    session.retries = ReadNumber(retries_value, 0);
    session.ftpPort = ReadNumber(port_value, standard_ftp_port);
}

void SaveProfile()
{
    Write(host_value, session.host);
    Write(user_value, session.userId);
    WritePassword(password_value, session.savePassword, session.userId, session.password);
    // An empty directory is passed on as no data, and LoadProfile turns a missing value back into
    // an empty one.
    Write(directory_value, session.initialDir.empty() ? std::nullopt : std::optional{session.initialDir});
    Write(host_type_value, std::to_wstring(static_cast<unsigned>(session.hostType)));
    Write(timeout_value, std::to_wstring(session.timeout));
    Write(retries_value, std::to_wstring(session.retries));
    Write(port_value, std::to_wstring(session.ftpPort));
}

void DeleteProfile()
{
    // The check also keeps the key of `config_key` from being removed as if it were a profile.
    if (IsProfileName(session.profileName))
        RegRemoveSubkey(session.profileName);
}

void LoadGateway()
{
    session.gatewayHost = ReadText(gateway_host_value).value_or(L"");
    session.gatewayUserId = ReadText(gateway_user_value).value_or(L"");
    // Needs the gateway's user from the line before, which decides how the password is read.
    session.gatewayPassword = ReadPassword(gateway_password_value, session.gatewayUserId);
}

void SaveGateway(bool with_password)
{
    Write(gateway_host_value, session.gatewayHost);
    Write(gateway_user_value, session.gatewayUserId);
    WritePassword(gateway_password_value, with_password, session.gatewayUserId, session.gatewayPassword);
}

}  // namespace vorp
