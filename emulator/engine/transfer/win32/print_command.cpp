// What printing through a command needs of Windows: a temporary file and the command processor.
#include "common/handles.h"
#include "emulator/engine/platform.h"

#include <cstdlib>

std::string system_temporary_directory()
{
    char path[MAX_PATH + 1];
    const DWORD length = GetTempPathA(sizeof path, path);
    return {path, length < sizeof path ? length : 0};
}

std::string create_temporary_file(const std::string& directory, const char* prefix)
{
    char path[MAX_PATH];
    return GetTempFileNameA(directory.c_str(), prefix, 0, path) != 0 ? path : "";
}

bool run_command(const std::string& line)
{
    const char* processor = std::getenv("COMSPEC");
    // The command processor strips the outermost quotes, which would otherwise be those of two different names.
    std::string arguments = "cmd /c \"" + line + '"';

    // A console in the foreground would take the keys that the operator types next.
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = SW_SHOWMINNOACTIVE;

    PROCESS_INFORMATION started{};
    if (!CreateProcessA(processor, arguments.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &started))
        return false;
    const UniqueHandle process{started.hProcess};
    const UniqueHandle thread{started.hThread};
    WaitForSingleObject(process.get(), INFINITE);
    return true;
}
