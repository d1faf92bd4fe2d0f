/*
 * Turns a structured field into a TransferRequest, or into nothing, which protocol.cpp answers as
 * malformed. The field is matched against a table by its first two bytes, and an open also by the
 * file name it carries; then the direction or the data is taken out. The data stays a view into
 * the caller's field, so the request must not outlive those bytes.
 */
#include "emulator/engine/transfer/requests.h"

namespace {

struct RequestShape {
    RequestType type;
    std::uint8_t subtype;
    RequestKind kind;
    std::string_view file_name{};
};

// The two opens agree in both bytes, so the name alone tells them apart. An open that carries
// neither name matches nothing.
constexpr RequestShape shapes[] = {
    {RequestType::Open, 0x12, RequestKind::OpenData, "FT:DATA"},
    {RequestType::Open, 0x12, RequestKind::OpenMessage, "FT:MSG "},
    {RequestType::Close, 0x12, RequestKind::Close},
    {RequestType::SetCursor, 0x11, RequestKind::SetCursor},
    {RequestType::Get, 0x11, RequestKind::Get},
    {RequestType::Insert, insert_header_subtype, RequestKind::InsertHeader},
    {RequestType::Insert, 0x04, RequestKind::InsertData},
};

// An open
constexpr std::size_t direction_offset = 11;
constexpr std::size_t file_name_offset = 25;
constexpr std::uint8_t host_writes = 0;
constexpr std::uint8_t host_reads = 1;

// A data block
constexpr std::size_t length_offset = 5;
constexpr std::size_t data_offset = 7;

bool holds_at(ByteSpan field, std::size_t offset, std::string_view text)
{
    return field.size() >= offset + text.size() && std::ranges::equal(field.subspan(offset, text.size()), text);
}

bool has_shape(ByteSpan field, const RequestShape& shape)
{
    return field.size() >= 2 && field[0] == byte_of(shape.type) && field[1] == shape.subtype &&
           (shape.file_name.empty() || holds_at(field, file_name_offset, shape.file_name));
}

std::optional<Direction> direction_of(ByteSpan open)
{
    // The index is in range because has_shape has already found a seven-character name at offset
    // 25, so the field has at least 32 bytes. With any other value the direction stays unset, and
    // open_data then goes by the transfer's own.
    switch (open[direction_offset]) {
    case host_writes:
        return Direction::Get;
    case host_reads:
        return Direction::Put;
    default:
        return std::nullopt;
    }
}

std::optional<ByteSpan> data_of(ByteSpan block)
{
    if (block.size() < data_offset)
        return std::nullopt;
    const std::size_t length = make_word(block[length_offset], block[length_offset + 1]);
    // Testing the lower bound first keeps the unsigned subtraction from wrapping. A length of 13
    // stands for 8 data bytes and needs a field of at least 15; bytes after them are ignored, and
    // a length of 5 gives an empty block.
    if (length < data_length_overhead || length - data_length_overhead > block.size() - data_offset)
        return std::nullopt;
    return block.subspan(data_offset, length - data_length_overhead);
}

}  // namespace

std::optional<TransferRequest> ft_check_request(ByteSpan field)
{
    const auto shape = std::ranges::find_if(shapes, [field](const auto& known) { return has_shape(field, known); });
    if (shape == std::end(shapes))
        return std::nullopt;

    TransferRequest request{shape->type, shape->kind};
    if (request.kind == RequestKind::OpenData)
        request.direction = direction_of(field);
    if (request.kind == RequestKind::InsertData) {
        const std::optional<ByteSpan> data = data_of(field);
        if (!data)
            return std::nullopt;
        request.data = *data;
    }
    return request;
}
