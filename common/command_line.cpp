#include "common/command_line.h"

#include "common/argument_scan.h"

#include <cwchar>

BOOL SplitCommandLineW(wchar_t* line, int& count, UniqueHeap<wchar_t*>& arguments)
{
    count = 0;
    arguments.reset();
    if (!line)
        return false_because(ERROR_INVALID_PARAMETER);

    const std::span<wchar_t> characters{line, std::wcslen(line)};
    const std::size_t found = terminate_arguments(characters);
    if (found == 0)
        return TRUE;
    arguments = allocate_zeroed<wchar_t*>(found);
    if (!arguments)
        return FALSE;
    locate_arguments(characters, {arguments.get(), found});
    count = static_cast<int>(found);
    return TRUE;
}
