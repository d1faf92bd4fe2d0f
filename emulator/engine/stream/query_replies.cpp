/*
 * Describes the terminal to the host in a series of query replies. The table `query_replies` ties
 * each QCode to its builder, its largest size and the models that offer it, and a `QueryMask`
 * selects entries by their index. The mask functions work out a selection, and
 * `queue_query_replies` turns it into one reply record in table order. Builders write the length
 * first, so the bytes that they put afterwards must add up to it exactly.
 */
#include "emulator/engine/stream/query_replies.h"

#include "emulator/engine/platform.h"
#include "emulator/engine/session/host_charset.h"
#include "emulator/engine/session/session.h"
#include "emulator/engine/session/trace.h"
#include "emulator/engine/stream/reply.h"
#include "emulator/engine/symbols/symbol_sets.h"

namespace {

// Each code may stand only once in `query_replies`, except for `Null`, which is left out because
// it answers a query that selects nothing.
enum class QCode : std::uint8_t {
    Summary = 0x80,
    UsableArea = 0x81,
    AlphanumericPartitions = 0x84,
    CharacterSets = 0x85,
    Color = 0x86,
    Highlighting = 0x87,
    ReplyModes = 0x88,
    DistributedDataManagement = 0x95,
    StoragePools = 0x96,
    AuxiliaryDevice = 0x99,
    ImplicitPartition = 0xA6,
    Transparency = 0xA8,
    Segment = 0xB0,
    Procedure = 0xB1,
    LineType = 0xB2,
    Port = 0xB3,
    GraphicColor = 0xB4,
    GraphicSymbolSets = 0xB6,
    Null = 0xFF,
};

/// The lengths of the replies that are built piece by piece, each with its header.
namespace reply_size {
// Two bytes of length, the field identifier and the QCode. The length counts itself.
constexpr int header = 4;
// The header, 2 bytes of flags, 15 from `put_screen_area` and a closing word: 4 + 2 + 15 + 2.
constexpr int usable_area = 23;
constexpr int alternate_usable_area = 19;  ///< What a second screen size adds.
// 13 bytes up to the descriptors and eight descriptors of 9. This holds only while there are two
// base sets and six loadable text slots.
constexpr int character_sets = 85;
constexpr int color = 22;
constexpr int highlighting = 13;
constexpr int implicit_partition = 28;
// The header, 9 bytes of introduction and 6 for each of the eight colours: 4 + 9 + 48.
constexpr int graphic_color = 61;
// 19 bytes up to the descriptors, three base ones of 16 and ten loadable ones of 11. A change in
// the number of symbol slots must be followed here.
constexpr int graphic_symbol_sets = 177;
}  // namespace reply_size

/// The GCSGID of the Latin-1 repertoire.
constexpr int full_latin_set = 697;

/// The pixels between the text and the status line, which the host can't use.
constexpr int status_line_margin = 8;

struct CellSize {
    int width;
    int height;
};

CellSize default_cell(const lu* session)
{
    return {session->dcb.def_col, session->dcb.def_row};
}

CellSize alternate_cell(const lu* session)
{
    return {session->dcb.alt_col, session->dcb.alt_row};
}

// `length` is that of the whole reply, header included. A wrong one would make the host look for
// the next field in the wrong place.
void put_header(Reply& reply, QCode code, int length)
{
    reply.put_word(length);
    reply.put({byte_of(FieldId::QueryReply), byte_of(code)});
}

// Works out the length from the body, so these replies can't disagree with their header. An empty
// body gives a reply of 4 bytes.
void put_fixed(Reply& reply, QCode code, std::initializer_list<std::uint8_t> body)
{
    put_header(reply, code, reply_size::header + static_cast<int>(body.size()));
    reply.put(body);
}

void put_words(Reply& reply, std::initializer_list<int> values)
{
    for (const int value : values)
        reply.put_word(value);
}

// Each measure has just one byte in the reply, so a cell must stay below 256 pixels either way.
void put_cell_size(Reply& reply, CellSize cell)
{
    reply.put({low_byte(cell.width), low_byte(cell.height)});
}

/// The identifiers of the host's code page with all of Latin-1 in it, which two of the character sets don't have.
std::pair<int, int> full_set_identifiers()
{
    if (host_charset == charset_japanese || host_charset == charset_apl)
        return {0, 0};
    return {full_latin_set, host_charsets[host_charset].code_page};
}

// Declared ahead because the table points to it, while its body reads the table.
void qr_sum(Reply& reply);

void put_screen_area(Reply& reply, int columns, int rows, CellSize cell)
{
    constexpr std::uint8_t in_millimetres = 0x01;
    const dcb& display = reply.session()->dcb;
    const DeviceMeasures device = device_measures(reply.session());
    const int width = display.bitmap_width;
    // Only the part above the status line is reported, less the margin.
    const int height = display.bitmap_height - display.sl_height - status_line_margin;

    put_words(reply, {columns, rows});
    reply.put(in_millimetres);
    // Multiplying first keeps the fraction: 720 pixels on a device of 340 mm and 1920 pixels give
    // 127 mm, where 340 / 1920 would already be 0. The lower limit of 1 avoids a division by zero
    // when the device reports no pixels.
    put_words(reply, {width * device.width_mm / std::max(device.width_pixels, 1), width,
                      height * device.height_mm / std::max(device.height_pixels, 1), height});
    put_cell_size(reply, cell);
}

void qr_ua(Reply& reply)
{
    constexpr std::uint8_t addressing_12_14_bit = 0x01;
    constexpr std::uint8_t addressing_12_14_16_bit = 0x03;
    constexpr std::uint8_t alternate_area_parameter = 0x02;
    constexpr std::uint8_t alternate_area_id = 0x01;
    const lu* session = reply.session();
    // A difference in either rows or columns is enough. The reply then has a second area and grows
    // from 23 to 42 bytes.
    const bool has_alternate = session->alt_row != session->def_row || session->alt_col != session->defcol;

    put_header(reply, QCode::UsableArea,
               reply_size::usable_area + (has_alternate ? reply_size::alternate_usable_area : 0));
    reply.put({is_graphics_model(session->model) ? addressing_12_14_16_bit : addressing_12_14_bit, 0x00});
    put_screen_area(reply, session->defcol, session->def_row, default_cell(session));
    reply.put_word(0);
    if (has_alternate) {
        // The added part starts with its own length, which covers these 4 bytes and the 15 of the
        // screen area.
        reply.put({reply_size::alternate_usable_area, alternate_area_parameter, 0x00, alternate_area_id});
        put_screen_area(reply, session->alt_col, session->alt_row, alternate_cell(session));
    }
}

// Writes 9 bytes, the descriptor length that `qr_cs` announces. An added value would have to
// change both that number and the size of the reply.
void qr_cs_entry(Reply& reply, std::uint8_t slot, std::uint8_t flags, std::pair<int, int> identifiers)
{
    reply.put({slot, flags, lcid_of_rws(reply.session(), slot)});
    put_cell_size(reply, default_cell(reply.session()));
    put_words(reply, {identifiers.first, identifiers.second});
}

/// The flags of a loadable set's descriptor.
std::uint8_t loadable_set_flags(int slot)
{
    constexpr std::uint8_t loadable = 0x80;
    constexpr std::uint8_t triple_plane = 0x40;
    // A set with three planes gets 0xC0, the others 0x80.
    return is_color_slot(slot) ? loadable | triple_plane : loadable;
}

void qr_cs(Reply& reply)
{
    put_header(reply, QCode::CharacterSets, reply_size::character_sets);
    reply.put({0x7A, 0x40});
    put_cell_size(reply, default_cell(reply.session()));
    reply.put({0x54, 0x00, 0x00, 0x00, 0x09});  // The symbol formats that load, and the length of a descriptor.

    // Slot 0 is described twice, first with the character set of the host's own code page and then
    // with the full Latin-1 one.
    qr_cs_entry(reply, 0, 0x00, {host_charsets[host_charset].graphic_set, host_charsets[host_charset].code_page});
    qr_cs_entry(reply, 0, 0x00, full_set_identifiers());
    for (std::uint8_t slot = first_loadable_slot; slot <= last_text_symbol_slot; ++slot)
        qr_cs_entry(reply, slot, loadable_set_flags(slot), {0, 0});
}

// Up to `Ibm3278_5` in the order of `Model`, the monochrome setting alone decides. Later models
// show the four base colours at least, and the others only with the extended setting.
bool shows_color(const lu* session, std::uint8_t color)
{
    if (session->model <= Model::Ibm3278_5)
        return !session->profile.monochrome;
    return session->profile.extended || color == Blue || color == Red || color == Green || color == White;
}

void qr_c(Reply& reply)
{
    constexpr std::uint8_t pair_count = 8;  // The default and the seven colours, each with what it is shown as.
    put_header(reply, QCode::Color, reply_size::color);
    reply.put({0x00, pair_count, color_value(0), color_value(Green)});
    // A colour that can't be shown is paired with 0x00, the default. Yellow is F6 F6 on a terminal
    // that has it and F6 00 on one that doesn't.
    for (std::uint8_t color = Blue; color <= White; ++color)
        reply.put({color_value(color), color_value(shows_color(reply.session(), color) ? color : 0)});
}

void qr_h(Reply& reply)
{
    constexpr std::uint8_t normal = 0xF0;
    put_header(reply, QCode::Highlighting, reply_size::highlighting);
    reply.put({highlighting_values.size(), 0x00, normal});
    // Skips the first value, 0x00, because the default pair is already in. Without the extended
    // setting the rest are paired with 0.
    for (const std::uint8_t value : std::span{highlighting_values}.subspan(1))
        reply.put({value, reply.session()->profile.extended ? value : std::uint8_t{0}});
}

void qr_rm(Reply& reply)
{
    put_fixed(reply, QCode::ReplyModes,
              {byte_of(ReplyMode::Field), byte_of(ReplyMode::ExtendedField), byte_of(ReplyMode::Character)});
}

// One pool of 27 KB, all of it free.
void qr_sp(Reply& reply)
{
    put_fixed(reply, QCode::StoragePools,
              {0x0D, 0x01, 0x01, 0x00, 0x00, 0x6C, 0x00, 0x00, 0x00, 0x6C, 0x00, 0x00, 0x07});
}

void qr_ip(Reply& reply)
{
    const lu* session = reply.session();
    const dcb& display = session->dcb;
    put_header(reply, QCode::ImplicitPartition, reply_size::implicit_partition);
    reply.put_word(0);
    // 0x0B is the length of the group: these 3 bytes and four words. The group of cell sizes below
    // has the same form.
    reply.put({0x0B, 0x01, 0x00});  // The screen sizes,
    put_words(reply, {session->defcol, session->def_row, session->alt_col, session->alt_row});
    reply.put({0x0B, 0x02, 0x00});  // and the cell sizes.
    put_words(reply, {display.def_col, display.def_row, display.alt_col, display.alt_row});
}

// The default background lets the graphics through; the only other one is opaque.
void qr_bt(Reply& reply)
{
    put_fixed(reply, QCode::Transparency, {0x02, 0x00, 0xF0, 0xFF, 0xFF});
}

void qr_seg(Reply& reply)
{
    put_fixed(reply, QCode::Segment,
              {0x00, 0x02, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0x05, 0x02, 0x00, 0x80, 0x00, 0x05, 0x02, 0x04, 0x80, 0x00});
}

void qr_proc(Reply& reply)
{
    put_fixed(reply, QCode::Procedure,
              {0x00, 0x01, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0x06, 0x00, 0x06, 0x00, 0x06, 0x01, 0xFF, 0xFF, 0xFF, 0xF0});
}

// The default type is 7, and each of the eight types is drawn as itself.
void qr_lt(Reply& reply)
{
    put_fixed(reply, QCode::LineType, {0x00, 9, 0, 7, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8});
}

void qr_port(Reply& reply)
{
    // Three replies under one QCode, with 17, 15 and 15 bytes; the table therefore asks for 47.
    put_fixed(reply, QCode::Port, {0x00, 0x03, 0x02, 0x90, 0x09, 0x01, 0x00, 0x03, 0x02, 0x80, 0x00, 0x7F, 0xFF});
    put_fixed(reply, QCode::Port, {0x00, 0x04, 0x08, 0x40, 0x07, 0x03, 0x00, 0x03, 0x00, 0x00, 0x02});
    put_fixed(reply, QCode::Port, {0x00, 0x07, 0x08, 0x40, 0x07, 0x03, 0x00, 0x01, 0x00, 0x00, 0x1C});
}

void qr_gc(Reply& reply)
{
    put_header(reply, QCode::GraphicColor, reply_size::graphic_color);
    reply.put({0x00, 0x04, 0x00, 0x01, 0xFF, 0x00, 0x08, 0x00, 0x08});
    // The number of a colour is the sum of its primaries.
    for (std::uint8_t color = Black; color <= White; ++color)
        reply.put({0x00, color, (color & Red) != 0, (color & Blue) != 0, (color & Green) != 0, 0x00});
}

// Puts 11 bytes, which is all of a loadable descriptor. Base descriptors are longer, and `qr_gss`
// adds their last 5 itself.
void qr_gss_entry(Reply& reply, std::uint8_t length, std::uint8_t slot, std::uint8_t flags, CellSize cell)
{
    reply.put({length, 0x01, slot, flags, lcid_of_rws(reply.session(), slot), 0x03, 0x03, 0x54, 0x54});
    put_cell_size(reply, cell);
}

void qr_gss(Reply& reply)
{
    constexpr std::uint8_t base_descriptor_size = 16;
    constexpr std::uint8_t loadable_descriptor_size = 11;
    constexpr std::uint8_t common_flags = 0x08;
    const CellSize standard = default_cell(reply.session());
    const CellSize alternate = alternate_cell(reply.session());

    put_header(reply, QCode::GraphicSymbolSets, reply_size::graphic_symbol_sets);
    reply.put({0x70, 0x80});
    put_cell_size(reply, alternate);
    reply.put({0x01, 0x00, 0x02, 0x00, 0x00, 0x00, 0x00, 0x70, 0x00, 0x00, 0x00});

    const auto [graphic_set, code_page] = full_set_identifiers();
    for (const CellSize cell : {alternate, standard, standard}) {
        qr_gss_entry(reply, base_descriptor_size, 0, common_flags, cell);
        reply.put(0x00);
        put_words(reply, {graphic_set, code_page});
    }
    for (std::uint8_t slot = first_loadable_slot; slot < symbol_slot_count; ++slot) {
        // Text slots have the standard cell and the slots above them the alternate one. Unlike in
        // `qr_cs`, the loop goes on to the last of all slots.
        qr_gss_entry(reply, loadable_descriptor_size, slot, loadable_set_flags(slot) | common_flags,
                     slot <= last_text_symbol_slot ? standard : alternate);
    }
}

// File transfer, with up to 2048 bytes in a field each way.
void qr_ddm(Reply& reply)
{
    put_fixed(reply, QCode::DistributedDataManagement, {0x00, 0x00, 0x08, 0x00, 0x08, 0x00, 0x01, 0x01});
}

// Separates two questions: whether a reply belongs to the base set, and whether a host may ask for
// it by its QCode.
enum class Offer : std::uint8_t {
    Always,
    BaseButListedForGraphics,  ///< In the base set of all models; only the graphics models accept its QCode in a list.
    GraphicsOnly,
};

struct QueryReply {
    QCode code;
    Offer offer;
    // Must cover all that `build` can put, as the room is requested before the reply is built.
    int largest_size;
    void (*build)(Reply&);  ///< None for those that are accepted but not answered.
    const char* name;
};

/// The index of a reply is its bit in a `QueryMask`.
constexpr std::array<QueryReply, 18> query_replies{{
    {QCode::Summary, Offer::BaseButListedForGraphics, 22, qr_sum, "qr_sum"},
    {QCode::UsableArea, Offer::Always, 46, qr_ua, "qr_ua"},
    {QCode::AlphanumericPartitions, Offer::BaseButListedForGraphics, 8, nullptr, nullptr},
    {QCode::CharacterSets, Offer::Always, reply_size::character_sets, qr_cs, "qr_cs"},
    {QCode::Color, Offer::Always, reply_size::color, qr_c, "qr_c"},
    {QCode::Highlighting, Offer::Always, reply_size::highlighting, qr_h, "qr_h"},
    {QCode::ReplyModes, Offer::Always, 7, qr_rm, "qr_rm"},
    {QCode::StoragePools, Offer::GraphicsOnly, 17, qr_sp, "qr_sp"},
    {QCode::AuxiliaryDevice, Offer::BaseButListedForGraphics, 6, nullptr, nullptr},
    {QCode::ImplicitPartition, Offer::Always, reply_size::implicit_partition, qr_ip, "qr_ip"},
    {QCode::Transparency, Offer::GraphicsOnly, 9, qr_bt, "qr_bt"},
    {QCode::Segment, Offer::GraphicsOnly, 21, qr_seg, "qr_seg"},
    {QCode::Procedure, Offer::GraphicsOnly, 21, qr_proc, "qr_proc"},
    {QCode::LineType, Offer::GraphicsOnly, 24, qr_lt, "qr_lt"},
    {QCode::Port, Offer::GraphicsOnly, 47, qr_port, "qr_port"},
    {QCode::GraphicColor, Offer::GraphicsOnly, reply_size::graphic_color, qr_gc, "qr_gc"},
    {QCode::GraphicSymbolSets, Offer::GraphicsOnly, reply_size::graphic_symbol_sets, qr_gss, "qr_gss"},
    {QCode::DistributedDataManagement, Offer::Always, 12, qr_ddm, "qr_ddm"},
}};

// Sets bit n for entry n. Masks are always computed from the table, so entries can be moved, but
// `dscb.query_mask` has room for no more than 32.
template <typename Predicate>
QueryMask mask_of(Predicate wanted)
{
    QueryMask mask = 0;
    for (std::size_t index = 0; index < query_replies.size(); ++index) {
        if (wanted(query_replies[index]))
            mask |= 1U << index;
    }
    return mask;
}

std::vector<QueryReply> replies_in(QueryMask mask)
{
    std::vector<QueryReply> replies;
    for (std::size_t index = 0; index < query_replies.size(); ++index) {
        // Drops the entries that have no builder, so they appear neither as replies nor in the
        // summary.
        if ((mask >> index & 1U) != 0 && query_replies[index].build)
            replies.push_back(query_replies[index]);
    }
    return replies;
}

// Lists what the model can answer, not what the host has asked for. A graphics model gives 16
// codes and a reply of 20 bytes, the others 8 codes and 12 bytes.
void qr_sum(Reply& reply)
{
    const std::vector<QueryReply> offered = replies_in(all_queries(reply.session()->model));
    put_header(reply, QCode::Summary, reply_size::header + static_cast<int>(offered.size()));
    for (const QueryReply& entry : offered)
        reply.put(byte_of(entry.code));
}

}  // namespace

QueryMask base_queries()
{
    return mask_of([](const QueryReply& entry) { return entry.offer != Offer::GraphicsOnly; });
}

QueryMask all_queries(Model model)
{
    return is_graphics_model(model) ? mask_of([](const QueryReply&) { return true; }) : base_queries();
}

// Gives an empty mask for an unknown code, and also for one that the model doesn't accept in a
// list, such as the summary's 0x80 without graphics.
QueryMask listed_query(Model model, std::uint8_t qcode)
{
    return mask_of([=](const QueryReply& entry) {
        return byte_of(entry.code) == qcode && (entry.offer == Offer::Always || is_graphics_model(model));
    });
}

void queue_query_replies(lu* session, QueryMask chosen)
{
    Reply reply{session, &big_pool};
    reply.put(Aid::StructuredField);
    const std::vector<QueryReply> replies = replies_in(chosen);
    // The host still gets an answer when nothing was selected, or when only entries without a
    // builder were.
    if (replies.empty())
        put_fixed(reply, QCode::Null, {});
    for (const QueryReply& entry : replies) {
        // Has to come before the trace and the builder, so that both work with the buffer that
        // will hold the reply.
        reply.make_room(entry.largest_size);
        trace(Trace::Stream, "%s:  buf %x\n", entry.name, trace_id(reply.buffer()));
        entry.build(reply);
    }
}
