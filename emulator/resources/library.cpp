// The only code of Quelby.dll, which the emulator loads for its resources alone.
#include <cstdint>

/// The library's one export. It lets a caller see that the library has loaded as code.
extern "C" std::int32_t abcproc()
{
    return 1;
}
