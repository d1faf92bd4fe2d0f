// The settings in force: those of the connection, and the program's own options, which are kept between runs.
#pragma once

#include "ftp/protocol/host_type.h"
#include "ftp/settings/win32/transfer_type.h"

#include <functional>
#include <string>

namespace vorp {

constexpr unsigned standard_ftp_port = 21;
constexpr unsigned longest_timeout = 65;  ///< In seconds; also the default.
constexpr std::size_t longest_profile_text = 78;
constexpr std::size_t longest_mail_address = 126;

/// The registry key of the options, which lies among those of the profiles.
constexpr const wchar_t* config_key = L"_config_";

struct SessionSettings {
    std::wstring profileName;
    std::wstring host;
    std::wstring userId;
    std::wstring password;
    std::wstring initialDir;
    HostType hostType = HostType::AutoDetect;
    unsigned timeout = longest_timeout;
    unsigned retries = 0;
    unsigned ftpPort = standard_ftp_port;
    bool savePassword = false;
    bool useGateway = false;
    std::wstring gatewayHost;
    std::wstring gatewayUserId;
    std::wstring gatewayPassword;
};

/// Belongs to the worker while there is one.
inline SessionSettings session;

struct ProgramOptions {
    std::wstring mailAddress;
    std::wstring viewer;
    unsigned autoStart = 0;
    TransferType transferType = TransferType::Binary;  ///< Never stored.
    bool receiveUnique = false;
    bool bell = false;
    bool prompt = false;
    bool verbose = false;
};

/// The options can change while a worker runs, so they are only ever copied or changed under a lock.
ProgramOptions CurrentOptions();
void ChangeOptions(const std::function<void(ProgramOptions&)>& change);

/// The options, and the name of the profile last used.
void LoadConfig();
void SaveConfig();

}  // namespace vorp
