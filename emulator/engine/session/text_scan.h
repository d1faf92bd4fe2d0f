// Reads the user's small text files line by line, and numbers and words off the front of a text.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The bases of `take_number`. With `Prefixed`, "0x" makes a number hexadecimal and "0" octal.
enum class Base : int { Prefixed = 0, Decimal = 10, Hexadecimal = 16 };

struct DataLine {
    int number;             ///< From 1, counting comments too.
    std::string_view text;  ///< Without its indentation and its line end.
};

/// Takes a line, and gives it without its end. One of more than 255 characters counts as several.
std::string_view take_line(std::string_view& text);

/// The lines that are neither empty nor comments.
std::vector<DataLine> data_lines(std::string_view text);

void skip_blanks(std::string_view& text);

/// Takes all up to the next blank or tab, after skipping any. Empty at the end of the text.
std::string_view take_token(std::string_view& text);

/// Takes a number with an optional sign. Where there is none, the text stays as it is.
std::optional<std::int64_t> take_number(std::string_view& text, Base base);

/// Of the letters A to Z only, whatever the locale.
std::string lower_case(std::string_view text);
