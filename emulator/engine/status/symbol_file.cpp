#include "emulator/engine/status/symbol_file.h"

#include "emulator/engine/session/files.h"
#include "emulator/engine/session/trace.h"

#include <cerrno>
#include <cstring>

namespace {

constexpr const char* reader_name = "read_bitmap_file";
constexpr std::size_t longest_line = 255;

std::string_view take_until(std::string_view& text, std::string_view stops)
{
    const std::string_view taken = text.substr(0, text.find_first_of(stops));
    text.remove_prefix(taken.size());
    return taken;
}

void skip_blanks(std::string_view& text)
{
    text.remove_prefix(std::min(text.find_first_not_of(" \t"), text.size()));
}

bool parse_line(std::string_view line, int line_number, SymbolFiles& files)
{
    skip_blanks(line);
    if (line.starts_with('#'))
        return true;
    const std::string name{take_until(line, " \t\r")};
    skip_blanks(line);
    const std::string_view file = take_until(line, " \t\r#");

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
        if (!parse_line(take_until(text, "\n").substr(0, longest_line), line_number, files))
            return std::nullopt;
        if (!text.empty())
            text.remove_prefix(1);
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
