// What printing through a command needs of Windows: a temporary file and the command processor.
#include "emulator/engine/platform.h"

#include <windows.h>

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

void run_command(const std::string& line)
{
    // The command processor strips the outermost quotes, which would otherwise be those of two different names.
    std::system(('"' + line + '"').c_str());
}
