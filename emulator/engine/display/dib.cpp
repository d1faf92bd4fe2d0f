/*
 * Checks the bytes of a one-bit bitmap file and turns them into a Dib. The header fields are read
 * at fixed offsets, and the sizes and offsets they give are compared with the length of the file
 * before anything is sliced by them. The rows are then copied in the order that a Dib requires.
 */
#include "emulator/engine/display/dib.h"

#include <cstdlib>

namespace {

constexpr std::size_t file_header_size = 14;
constexpr std::size_t least_info_header_size = 40;
constexpr std::size_t color_entry_size = 4;
constexpr std::size_t color_table_size = 2 * color_entry_size;

// Far more than any symbol needs, and as much as every display driver takes.
constexpr int longest_side = 32767;

struct HeaderField {
    std::size_t offset;
    std::size_t size;
};

namespace header {
constexpr HeaderField bits_offset{10, 4};
constexpr HeaderField info_size{14, 4};
constexpr HeaderField width{18, 4};
constexpr HeaderField height{22, 4};  ///< Negative when the top row comes first.
constexpr HeaderField bit_count{28, 2};
constexpr HeaderField compression{30, 4};
}  // namespace header

// Reads the lowest byte first in the file, so it starts from the last one: 40, 0, 0, 0 gives 40.
// The file must be known to reach beyond the field.
std::uint32_t value_of(ByteSpan file, HeaderField field)
{
    std::uint32_t value = 0;
    for (std::size_t index = field.size; index-- > 0;)
        value = value << 8 | file[field.offset + index];
    return value;
}

/// An entry of the colour table is blue, green, red.
Color table_color(ByteSpan entry)
{
    return entry[0] << 16 | entry[1] << 8 | entry[2];
}

bool is_valid_side(std::int64_t pixels)
{
    return pixels > 0 && pixels <= longest_side;
}

std::vector<std::uint8_t> bottom_row_first(ByteSpan bits, std::size_t row_bytes, std::size_t rows, bool top_first)
{
    std::vector<std::uint8_t> result;
    for (std::size_t index = 0; index < rows; ++index) {
        // With three rows stored top first, index 0 takes row 2, which is the bottom one.
        const ByteSpan row = bits.subspan((top_first ? rows - 1 - index : index) * row_bytes, row_bytes);
        result.insert(result.end(), row.begin(), row.end());
    }
    return result;
}

}  // namespace

BitmapFileResult parse_bitmap_file(ByteSpan file, Dib& dib)
{
    if (file.size() < file_header_size + least_info_header_size)
        return BitmapFileResult::Damaged;
    if (value_of(file, header::bit_count) != 1)
        return BitmapFileResult::NotMonochrome;

    // The cast to 32 bits restores the sign, and the wider type lets std::abs take even the lowest
    // 32-bit height without overflow; is_valid_side then turns that height down.
    const std::int64_t width = static_cast<std::int32_t>(value_of(file, header::width));
    const std::int64_t height = static_cast<std::int32_t>(value_of(file, header::height));
    if (!is_valid_side(width) || !is_valid_side(std::abs(height)) || value_of(file, header::compression) != 0)
        return BitmapFileResult::Damaged;

    const auto rows = static_cast<std::size_t>(std::abs(height));
    // A width of 33 pixels needs two words, so 8 bytes.
    const std::size_t row_bytes = dib_row_bytes(static_cast<int>(width), 1);
    // Kept in 64 bits so that the sums below cannot wrap, whatever the file claims.
    const std::uint64_t info_size = value_of(file, header::info_size);
    const std::uint64_t bits_offset = value_of(file, header::bits_offset);
    // With an info header of 40 bytes the pixels can start at 62 at the earliest: 14 + 40 + 8 for
    // the two colours. Together with the check on the end of the pixels, this keeps the slices
    // below inside the file.
    if (info_size < least_info_header_size || file_header_size + info_size + color_table_size > bits_offset ||
        bits_offset + rows * row_bytes > file.size())
        return BitmapFileResult::Damaged;

    const ByteSpan table = file.subspan(static_cast<std::size_t>(file_header_size + info_size));
    dib = {.width = static_cast<int>(width),
           .height = static_cast<int>(rows),
           .colors = {table_color(table), table_color(table.subspan(color_entry_size))},
           .bits = bottom_row_first(file.subspan(static_cast<std::size_t>(bits_offset)), row_bytes, rows, height < 0)};
    return BitmapFileResult::Loaded;
}
