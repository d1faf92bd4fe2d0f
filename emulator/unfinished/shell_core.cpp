/*
 * Returns translation tables unchanged, empty print sequences, and -1 for printer maps.
 */
#include "emulator/shell/map_files.h"

TranslationTable with_map_file(TranslationTable table, const char*)
{
    return table;
}
PrintSequences default_print_sequences()
{
    return {};
}
int printer_map(const char*, PrintSequences&)
{
    return -1;
}
