#include "emulator/shell/win32/profile_store.h"

#include "emulator/engine/session/session.h"
#include "emulator/shell/profile_record.h"
#include "emulator/shell/win32/application.h"

namespace {

/// `query` gets the place for the value's bytes, and its size.
template <typename Query>
LSTATUS load(profile& record, Query query)
{
    profile loaded = record;
    DWORD size = sizeof loaded;
    const LSTATUS status = query(reinterpret_cast<BYTE*>(&loaded), &size);
    if (status == ERROR_SUCCESS) {
        normalize_profile(loaded);
        record = loaded;
    }
    return status;
}

LSTATUS store_profile(HKEY key, const std::string& name, profile& record)
{
    record.name = name;
    return write_profile(key, name.c_str(), record);
}

/// A set has a value for each slot. Those of the slots that are empty now keep what they held.
LSTATUS store_session_set(const std::string& name)
{
    // The registry would take it for a path, and make a set that can be neither listed nor deleted.
    if (name.find('\\') != std::string::npos)
        return ERROR_INVALID_NAME;

    HKEY created = nullptr;
    std::string class_name = key_class;
    LSTATUS status = RegCreateKeyExA(hk_sessions, name.c_str(), 0, class_name.data(), REG_OPTION_NON_VOLATILE,
                                     KEY_ALL_ACCESS, nullptr, &created, nullptr);
    const UniqueKey set{created};
    for (const auto& session : lu_table) {
        if (session && status == ERROR_SUCCESS)
            status = write_profile(set.get(), ("sess" + std::to_string(session->slot)).c_str(), session->profile);
    }
    return status;
}

LSTATUS read_name_at(HKEY key, DWORD index, std::span<char> name)
{
    auto size = static_cast<DWORD>(name.size());
    if (key == hk_sessions)
        return RegEnumKeyExA(key, index, name.data(), &size, nullptr, nullptr, nullptr, nullptr);
    return RegEnumValueA(key, index, name.data(), &size, nullptr, nullptr, nullptr, nullptr);
}

}  // namespace

LSTATUS read_profile(HKEY key, const char* name, profile& record)
{
    return load(record,
                [&](BYTE* bytes, DWORD* size) { return RegQueryValueExA(key, name, nullptr, nullptr, bytes, size); });
}

LSTATUS read_profile_at(HKEY key, DWORD index, profile& record)
{
    return load(record, [&](BYTE* bytes, DWORD* size) {
        char name[MAX_PATH];
        DWORD name_size = sizeof name;
        return RegEnumValueA(key, index, name, &name_size, nullptr, nullptr, bytes, size);
    });
}

LSTATUS write_profile(HKEY key, const char* name, profile record)
{
    normalize_profile(record);
    return RegSetValueExA(key, name, 0, REG_BINARY, reinterpret_cast<const BYTE*>(&record), sizeof record);
}

std::vector<std::string> stored_names(HKEY key)
{
    std::vector<std::string> names;
    for (DWORD index = 0;; ++index) {
        char name[longest_stored_name + 1];
        const LSTATUS status = read_name_at(key, index, name);
        if (status != ERROR_SUCCESS && status != ERROR_MORE_DATA)
            return names;
        // Installing leaves the key a value without a name.
        if (status == ERROR_SUCCESS && name[0] != '\0')
            names.emplace_back(name);
    }
}

LSTATUS profile_action(ProfileCommand command, HKEY key, lu* session, const std::string& name)
{
    const bool is_set = key == hk_sessions;
    if (command == ProfileCommand::Store)
        return is_set ? store_session_set(name) : store_profile(key, name, session->work_profile);
    if (command == ProfileCommand::Delete)
        return is_set ? RegDeleteKeyA(key, name.c_str()) : RegDeleteValueA(key, name.c_str());
    return read_profile(key, name.c_str(), session->work_profile);
}
