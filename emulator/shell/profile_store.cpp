#include "emulator/shell/profile_store.h"

#include "emulator/shell/profile_record.h"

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
