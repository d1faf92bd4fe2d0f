#include "emulator/shell/win32/application.h"

#include "emulator/engine/session/text_scan.h"
#include "emulator/resources/resource_ids.h"
#include "emulator/shell/win32/error_box.h"
#include "emulator/shell/win32/program_strings.h"

#include <cstdio>

namespace {

constexpr const char* library_name = "Quelby";
constexpr const char* help_file_name = "\\Quelby.HLP";
constexpr const char* path_value = "PathName";

/// Set in the version number of Windows 95 and Win32s, which lack the wide forms of most calls.
constexpr DWORD version_without_wide_calls = 0x80000000;

/// The calls with which the installation is found, in one character width.
template <typename Char>
struct Calls;

template <>
struct Calls<char> {
    static inline const auto get_locale_info = GetLocaleInfoA;
    static inline const auto open_key = RegOpenKeyExA;
    static inline const auto query_value = RegQueryValueExA;
    static inline const auto load_library = LoadLibraryA;
};

template <>
struct Calls<wchar_t> {
    static inline const auto get_locale_info = GetLocaleInfoW;
    static inline const auto open_key = RegOpenKeyExW;
    static inline const auto query_value = RegQueryValueExW;
    static inline const auto load_library = LoadLibraryW;
};

template <typename Char>
using Text = std::basic_string<Char>;

template <typename Char>
Text<Char> from_ascii(std::string_view text)
{
    return {text.begin(), text.end()};
}

std::string to_ansi(const std::string& text)
{
    return text;
}

/// By the system's code page: the C library's locale has not been set yet.
std::string to_ansi(const std::wstring& text)
{
    const auto convert = [&](char* place, int size) {
        return WideCharToMultiByte(CP_ACP, 0, text.data(), static_cast<int>(text.size()), place, size, nullptr,
                                   nullptr);
    };
    std::string converted(convert(nullptr, 0), '\0');
    convert(converted.data(), static_cast<int>(converted.size()));
    return converted;
}

void require(LSTATUS registry_status)
{
    if (registry_status != ERROR_SUCCESS)
        error_box(registry_status, IDS_REGISTRY_FAILED, true);
}

template <typename Char>
void read_language()
{
    Char digits[sizeof "0409"];
    if (!Calls<Char>::get_locale_info(LOCALE_USER_DEFAULT, LOCALE_ILANGUAGE, digits, std::size(digits)))
        error_box(GetLastError(), IDS_NO_LOCALE_INFORMATION, true);
    language_text = to_ansi(digits);
}

template <typename Char>
UniqueKey open_product_key()
{
    HKEY key = nullptr;
    const Text<Char> path = from_ascii<Char>(program_string(IDS_PROGRAM_PRODUCT_KEY));
    require(Calls<Char>::open_key(HKEY_LOCAL_MACHINE, path.c_str(), 0, KEY_READ, &key));
    return UniqueKey{key};
}

template <typename Char>
Text<Char> read_path(HKEY key, std::string_view name)
{
    // The registry does not promise a terminator, so the last place is kept for one.
    Char path[MAX_PATH + 1]{};
    DWORD size = MAX_PATH * sizeof(Char);
    require(Calls<Char>::query_value(key, from_ascii<Char>(name).c_str(), nullptr, nullptr,
                                     reinterpret_cast<BYTE*>(path), &size));
    return path;
}

std::string primary_language_digits()
{
    char digits[sizeof "0009"];
    std::snprintf(digits, sizeof digits, "%04x", PRIMARYLANGID(user_language()));
    return digits;
}

template <typename Char>
void load_installation_in_width()
{
    read_language<Char>();
    const UniqueKey product = open_product_key<Char>();
    const Text<Char> resources = read_path<Char>(product.get(), program_string(IDS_PROGRAM_RESOURCES_VALUE));
    const Text<Char> program = read_path<Char>(product.get(), path_value);
    const Text<Char> directory = program.substr(0, program.rfind('\\'));
    help_path = to_ansi(directory) + help_file_name;

    const Text<Char> library = resources + from_ascii<Char>(library_name);
    const Text<Char> translation = directory + from_ascii<Char>(primary_language_digits());
    res_inst = Calls<Char>::load_library(library.c_str());
    if (!res_inst)
        res_inst = Calls<Char>::load_library(translation.c_str());
    if (!res_inst)
        error_box(GetLastError(), IDS_RESOURCE_LIBRARY_FAILED, true);
}

/// A user who may not change the machine's settings can still read them.
HKEY open_machine_key(const std::string& path)
{
    HKEY key = nullptr;
    LSTATUS status = RegOpenKeyExA(HKEY_LOCAL_MACHINE, path.c_str(), 0, KEY_ALL_ACCESS, &key);
    if (status == ERROR_ACCESS_DENIED)
        status = RegOpenKeyExA(HKEY_LOCAL_MACHINE, path.c_str(), 0, KEY_READ, &key);
    require(status);
    return key;
}

HKEY create_user_key(const std::string& path, REGSAM access)
{
    HKEY key = nullptr;
    std::string class_name = key_class;
    require(RegCreateKeyExA(HKEY_CURRENT_USER, path.c_str(), 0, class_name.data(), REG_OPTION_NON_VOLATILE, access,
                            nullptr, &key, nullptr));
    return key;
}

}  // namespace

LANGID user_language()
{
    std::string_view digits = language_text;
    return static_cast<LANGID>(
        take_number(digits, Base::Hexadecimal).value_or(MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US)));
}

void load_installation()
{
    if (GetVersion() & version_without_wide_calls)
        load_installation_in_width<char>();
    else
        load_installation_in_width<wchar_t>();
}

void open_settings_keys()
{
    const std::string parameters = program_string(IDS_PROGRAM_PARAMETERS_KEY);
    const std::string profiles = parameters + program_string(IDS_PROGRAM_PROFILES_KEY);
    const std::string sessions = parameters + program_string(IDS_PROGRAM_SESSION_KEY);
    hk_params = open_machine_key(parameters);
    hk_sys_profiles = open_machine_key(profiles);
    hk_user_profiles = create_user_key(profiles, KEY_READ | KEY_SET_VALUE);
    hk_sessions = create_user_key(sessions, KEY_READ | KEY_SET_VALUE | KEY_CREATE_SUB_KEY);
}
