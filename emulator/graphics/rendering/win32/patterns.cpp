#include "emulator/graphics/rendering/win32/patterns.h"

#include "emulator/engine/session/session.h"
#include "emulator/engine/win32/program.h"
#include "emulator/resources/resource_ids.h"

void gr_load_patterns(lu* session)
{
    grcb& graphics = session->grcb;
    for (std::size_t number = 0; number < graphics.patterns.size(); ++number) {
        const std::string name = IDB_PATTERN_PREFIX + std::to_string(number);
        graphics.patterns[number] = UniqueBitmap{LoadBitmapA(res_inst, name.c_str())};
    }
    use_standard_cells(graphics.attributes, session->dcb);
}
