// What a GET needs of Windows to put its file in place.
#include "common/handles.h"
#include "emulator/engine/platform.h"

bool replace_file(const std::string& from, const std::string& to)
{
    // Write-through, so that the older file is gone only once the new one is safely there.
    return MoveFileExA(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}
