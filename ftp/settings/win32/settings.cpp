/*
 * Keeps the program's options in one object behind a lock, and moves them to and from the
 * registry. Readers get a copy from CurrentOptions, and writers hand ChangeOptions a function that
 * works on the object itself. LoadConfig and SaveConfig also carry `session.profileName`, which
 * this lock does not cover.
 */
#include "ftp/settings/win32/settings.h"

#include "ftp/settings/win32/registry.h"
#include "ftp/win32/slim_lock.h"

#include <mutex>

namespace vorp {
namespace {

constexpr const wchar_t* session_value = L"SESSION";
constexpr const wchar_t* mail_address_value = L"MAILADDR";
constexpr const wchar_t* viewer_value = L"VIEWER";
constexpr const wchar_t* auto_start_value = L"AUTOSTART";
constexpr const wchar_t* flags_value = L"FLAGS";

constexpr const wchar_t* default_viewer = L"notepad";
constexpr std::size_t longest_stored_viewer = 119;

struct OptionFlag {
    unsigned bit;
    bool ProgramOptions::*option;
    bool byDefault;
};

// These bits are the stored form, so changing one alters what settings already saved mean. The
// defaults count only when the number cannot be read: 0x01 | 0x04 = 5.
constexpr OptionFlag option_flags[]{
    {0x01, &ProgramOptions::receiveUnique, true},
    {0x04, &ProgramOptions::bell, true},
    {0x08, &ProgramOptions::prompt, false},
    {0x10, &ProgramOptions::verbose, false},
};

SlimLock optionsLock;
ProgramOptions currentOptions;

// The function may be a lambda or, as for the defaults, a pointer to a member, which std::function
// calls on the flag.
unsigned FlagsWhere(const std::function<bool(const OptionFlag&)>& is_set)
{
    unsigned flags = 0;
    for (const OptionFlag& flag : option_flags)
        flags |= is_set(flag) ? flag.bit : 0;
    return flags;
}

void ReadOptions(ProgramOptions& options)
{
    options.mailAddress = RegReadString(config_key, mail_address_value, longest_mail_address).value_or(L"");
    options.viewer = RegReadString(config_key, viewer_value, longest_stored_viewer).value_or(default_viewer);
    options.autoStart = RegReadInt(config_key, auto_start_value, 0);

    const unsigned flags = RegReadInt(config_key, flags_value, FlagsWhere(&OptionFlag::byDefault));
    for (const OptionFlag& flag : option_flags)
        options.*flag.option = (flags & flag.bit) != 0;
}

}  // namespace

ProgramOptions CurrentOptions()
{
    const std::lock_guard lock{optionsLock};
    return currentOptions;
}

void ChangeOptions(const std::function<void(ProgramOptions&)>& change)
{
    const std::lock_guard lock{optionsLock};
    // Runs with the lock held, so other users of the options wait until it returns.
    change(currentOptions);
}

void LoadConfig()
{
    session.profileName = RegReadString(config_key, session_value, longest_profile_text).value_or(L"");
    // ReadOptions works on the existing object, so `transferType`, which it does not touch, keeps
    // its value.
    ChangeOptions(ReadOptions);
}

void SaveConfig()
{
    // A copy, so that the lock is free during the writes below and the message boxes they may
    // show.
    const ProgramOptions options = CurrentOptions();
    const unsigned flags = FlagsWhere([&](const OptionFlag& flag) { return options.*flag.option; });

    // Has to come before the writes: it also clears out values that are not written again.
    RegRemoveSubkey(config_key);
    RegWriteValue(config_key, session_value, session.profileName);
    RegWriteValue(config_key, mail_address_value, options.mailAddress);
    RegWriteValue(config_key, viewer_value, options.viewer);
    RegWriteValue(config_key, auto_start_value, std::to_wstring(options.autoStart));
    RegWriteValue(config_key, flags_value, std::to_wstring(flags));
}

}  // namespace vorp
