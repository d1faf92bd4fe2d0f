// Profiles: the stored settings of a connection, which the user knows as folders. Each is a registry key of its name.
// All of these work on the profile that `session.profileName` names.
#pragma once

#include <string>
#include <vector>

namespace vorp {

/// Whether a profile can be stored under this name. Under any other, loading gives the defaults and saving does
/// nothing.
bool IsProfileName(const std::wstring& name);

std::vector<std::wstring> ListProfiles();

/// Of the gateway's settings, this loads only the host.
void LoadProfile();
void SaveProfile();
void DeleteProfile();

void LoadGateway();
void SaveGateway(bool with_password);

}  // namespace vorp
