#include "emulator/engine/status/symbol_file.h"

#include "emulator/engine/session/files.h"
#include "emulator/engine/session/text_scan.h"
#include "emulator/engine/session/trace.h"

#include <cerrno>
#include <cstring>

namespace {

constexpr const char* reader_name = "read_bitmap_file";

bool parse_line(std::string_view line, int line_number, SymbolFiles& files)
{
    const std::string name{take_token(line)};
    if (name.starts_with('#'))
        return true;
    const std::string_view rest = take_token(line);
    const std::string_view file = rest.substr(0, rest.find('#'));

    const auto symbol = std::ranges::find(status_symbols, name, &StatusSymbolTraits::name);
    if (!name.empty() && symbol == status_symbols.end()) {
        diagnostic("%s: invalid status line symbol name: %s\n", reader_name, name.c_str());
        return false;
    }
    if (name.empty() || file.empty()) {
        diagnostic("%s: syntax error in slSymbols file, line: %d\n", reader_name, line_number);
        return false;
    }
    files[symbol - status_symbols.begin()] = file;
    return true;
}

}  // namespace

std::optional<SymbolFiles> parse_symbol_file(std::string_view text)
{
    SymbolFiles files;
    for (int line_number = 1; !text.empty(); ++line_number) {
        if (!parse_line(take_line(text), line_number, files))
            return std::nullopt;
    }
    return files;
}

std::optional<SymbolFiles> read_bitmap_file(const char* path)
{
    const std::optional<std::string> text = read_whole_file(path);
    if (text)
        return parse_symbol_file(*text);
    const char* reason = std::strerror(errno);
    diagnostic("%s: unable to open status line bitmap file: %s\n", reader_name, path);
    diagnostic("%s: %s\n", path, reason);
    return std::nullopt;
}
