// Where the arguments of a command line begin and end. White space separates them, except between double quotes,
// which stay in the argument. In both functions `line` is a terminated string, less its terminator.
#pragma once

#include <cstddef>
#include <span>

constexpr bool separates_arguments(wchar_t character)
{
    return character == L' ' || (character >= L'\t' && character <= L'\r');
}

/// Overwrites the white space that follows each argument with terminators. Returns the number of arguments.
constexpr std::size_t terminate_arguments(std::span<wchar_t> line)
{
    std::size_t count = 0;
    bool in_argument = false;
    bool in_quotes = false;
    for (wchar_t& character : line) {
        const bool is_gap = !in_quotes && separates_arguments(character);
        if (!is_gap && !in_argument)
            ++count;
        in_argument = !is_gap;
        if (character == L'"')
            in_quotes = !in_quotes;
        else if (is_gap && count > 0)
            character = L'\0';
    }
    return count;
}

/// Finds the start of each argument in a line that terminate_arguments() has been through.
constexpr void locate_arguments(std::span<wchar_t> line, std::span<wchar_t*> arguments)
{
    std::size_t position = 0;
    for (wchar_t*& argument : arguments) {
        while (position < line.size() && (line[position] == L'\0' || separates_arguments(line[position])))
            ++position;
        argument = line.data() + position;
        while (position < line.size() && line[position] != L'\0')
            ++position;
    }
}
