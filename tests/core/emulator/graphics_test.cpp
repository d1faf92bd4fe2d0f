/*
 * Sends host records to an emulated terminal and checks what comes of them: the figures in its
 * display list, the drawing attributes, the error code, the redraws and the painted pixels. Small
 * builders put orders into segments, pieces and fields; GraphicsTerminal takes the records, and
 * its objects() and figures() read the picture back. The error tests fill the picture up to its
 * budget of points, pixels, figures and work, then check that one field more is refused. The
 * platform, its clock and counters, the trace mask and the colour map are shared by the tests, so
 * a test that depends on one of them sets or clears it first, or counts on a new terminal to begin
 * afresh.
 */
#include "emulator/engine/display/colors.h"
#include "emulator/engine/session/tables.h"
#include "emulator/engine/session/trace.h"
#include "emulator/graphics/figure_orders.h"
#include "emulator/graphics/redraw_work.h"
#include "emulator/graphics/rendering/figure_painting.h"
#include "emulator/graphics/rendering/marker_painting.h"
#include "tests/support/engine/graphics_bytes.h"
#include "tests/support/engine/terminal.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

using Figures = std::vector<Figure>;

/// A 3179-G whose pixels are the host's coordinates with y negated, unless a test moves the origin.
struct GraphicsTerminal : Terminal {
    explicit GraphicsTerminal(const char* model = "3179-G") : Terminal{test_profile(model)}
    {
        // The base has made the session by now, so the body only replaces what the model set up:
        // the character map, the origin, the cells and the patterns.
        session->dcb.dtab = default_character_map;
        // With the origin at zero, a host point (1, 1) becomes the pixel (1, -1), so expected
        // figures can be read straight from the orders. Tests that need the model's own origin use
        // Terminal instead.
        graphics.origin_x = graphics.origin_y = 0;
        // Markers and strings that the tests expect at 9 x 16 have no cell order of their own and
        // take their size from here.
        use_standard_cells(graphics.attributes, session->dcb);
        // The program loads its patterns from the resource library; these are as dear to paint.
        graphics.patterns.fill(FillPattern{{0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55}});
    }

    // Copies the picture in the order in which it is drawn: segment by segment from the oldest,
    // and within a segment from the newest object back. The copies stay valid when later records
    // change the list, and changing them leaves the picture alone.
    std::vector<DisplayObject> objects()
    {
        std::vector<DisplayObject> drawn;
        for_each_object(graphics.display_list, [&](const DisplayObject& object) { drawn.push_back(object); });
        return drawn;
    }

    // Keeps the geometry alone, in drawing order. Colour, widths and weight are lost, so a test
    // that cares for those has to go through objects().
    Figures figures()
    {
        Figures drawn;
        for (const DisplayObject& object : objects())
            drawn.push_back(object.figure);
        return drawn;
    }

    // Bound to the session's own block before the constructor's body runs, which already writes
    // through it. What a test sets here is therefore what the next order from the host meets.
    grcb& graphics = session->grcb;
};

const Bytes a_line = line(1, 1, 2, 2);
// What a_line becomes with the origin at zero: x is kept and y changes its sign.
const LineFigure its_figure{{{1, -1}, {2, -2}}};
const Bytes begin_area = hex("68 00");
// The bit 0x40 asks for the boundary to be drawn as well, so the lines of such an area also appear
// as figures of their own.
const Bytes begin_bounded_area = hex("68 40");
const Bytes end_area = hex("60 00");
// Does nothing when no image is open, so tests may add it after orders that should have begun
// none.
const Bytes end_image = hex("93 00");

// Puts the image at the host's point (3, 4), which is the pixel (3, -4) with the origin at zero
// and (103, 46) with it at (100, 50). The operand is 10 bytes long, the least that the order
// accepts. Rows and the end have to follow.
Bytes begin_image(int width, int height)
{
    return order(0xD1, xy(3, 4) + hex("0000") + xy(width, height));
}

// The flags say where the field stands in its structure: 80 begins it, 40 ends it, C0 does both
// and 00 goes on in the middle. A segment split over several fields has to keep that order.
Bytes piece(const char* flags, const Bytes& content)
{
    return wsf(hex("0F10 00") + hex(flags) + hex("00") + content);
}

// ---- Figures

TEST(GraphicsFigures, EachOrderMakesItsFigureAndOnlyLinesAndFilletsMoveOn)
{
    struct Case {
        Bytes orders;
        Figure figure;
        // The position set before the tested orders, (5, 6) from the origin (100, 50). It stands
        // as the expected value for figures that do not move on.
        PixelPoint current{105, 44};
    };
    // Stored points may leave the 16-bit range: 100 + 32767 is 32867. Relative offsets are signed
    // bytes, so FF 02 leads from (103, 46) to (102, 44), and an odd byte at the end is dropped.
    // Markers keep the corner of their cell: (110, 40) less half of 8 x 12 is (106, 34). The arc
    // multiplier 0280 is 2.5, which makes axes of 10 and 5 into 25 and 12. A string of a loaded
    // set keeps its bytes as sent, and an image holds just the bytes of the rows that came, even
    // if a row is wider.
    const Case cases[] = {
        {order(0xC1, xy(0, 0) + xy(-7, 8) + hex("0001")), LineFigure{{{100, 50}, {93, 42}}}, {93, 42}},
        {order(0x81, xy(32767, -32768)), LineFigure{{{105, 44}, {32867, 32818}}}, {32867, 32818}},
        {order(0xE1, xy(0, 0) + hex("0304 FF02 01")), LineFigure{{{100, 50}, {103, 46}, {102, 44}}}, {102, 44}},
        {order(0xA1, hex("807F")), LineFigure{{{105, 44}, {-23, -83}}}, {-23, -83}},
        {order(0xC5, xy(0, 0) + xy(1, 1) + xy(2, 0)), FilletFigure{{{100, 50}, {101, 49}, {102, 50}}}, {102, 50}},
        {order(0x85, xy(1, 1)), FilletFigure{{{105, 44}, {101, 49}}}, {101, 49}},
        {order(0x37, xy(8, 12)) + hex("2903") + order(0xC2, xy(10, 10)),
         MarkerFigure{{{106, 34}}, 8, 12, MarkerSymbol::Diamond}},
        {order(0x82, xy(10, 10)), MarkerFigure{{{101, 36}, {106, 32}}, 9, 16}},
        {order(0xC7, xy(1, 2) + hex("0A00")), ArcFigure{{101, 48}, 10, 10, 0}},
        {order(0x22, xy(0, 3) + xy(4, -10)) + order(0x87, hex("0280")), ArcFigure{{105, 44}, 25, 12, 270 * 64}},
        {order(0xC3, xy(0, 0) + ebcdic("Ab1")), StringFigure{"Ab1", 0, {100, 36}, 9, 16}},
        {hex("38F1") + order(0x33, xy(15, 24) + hex("8000 7000")) + order(0x83, ebcdic("Ab")),
         StringFigure{"Ab", 0, {105, 20}, 32, 24}},
        {hex("3842") + order(0x83, hex("41FE")), StringFigure{"\x41\xFE", 0x42, {105, 44}, 9, 16}},
        {begin_image(33, 2) + order(0x92, hex("01")) + order(0x92, hex("02")) + end_image,
         ImageFigure{{103, 46}, 33, 2, {{1}, {2}}}},
        {order(0x91, hex("0000") + xy(8, 1)) + order(0x93, hex("0000")), ImageFigure{{105, 44}, 8, 1}},
    };
    for (const auto& [orders, figure, current] : cases) {
        SCOPED_TRACE(orders);
        GraphicsTerminal terminal;
        // An origin off zero in both directions makes a wrong sign or a forgotten offset show in
        // every expected point.
        terminal.graphics.origin_x = 100;
        terminal.graphics.origin_y = 50;
        // The case that selects set 0x42 needs it loaded; without it the string would be refused
        // with 471.
        terminal.host_sends(sized_symbols(0x42, 8, 8, 1, 0, hex("FF")));
        // The orders around the tested ones must add no figure and raise no error. Among them is a
        // 0xC1 of length zero, which is accepted, although one of 3 bytes is refused.
        terminal.host_sends(drawing(order(0x21, xy(5, 6)) + hex("00 FF 3E00 C100") + orders + hex("7100")));
        EXPECT_EQ(terminal.prog(), 0);
        // Compares the whole list, so an extra figure fails as surely as a wrong one.
        EXPECT_EQ(terminal.figures(), Figures{figure});
        EXPECT_EQ(terminal.graphics.current, current);
    }
}

// Segment 2 is first sent empty and gets its line, in colour 3, only after segment 9 has been
// filled, so 9 is drawn first. Within 9 the newest object leads, and the drawing order is 4, 2, 1
// and then 3.
TEST(GraphicsFigures, SegmentsAreDrawnOldestFirstAndTheirObjectsNewestFirst)
{
    GraphicsTerminal terminal;
    terminal.host_sends(piece("C0", segment({}, 2) + segment(hex("0A01") + a_line + hex("0A02") + a_line, 9) +
                                        segment(hex("0A03") + a_line, 2)));
    // A later record that names segment 9 adds to it instead of replacing it, so colour 4 goes in
    // front of 2 and 1 and not behind segment 2.
    terminal.host_sends(drawing(hex("0A04") + a_line, 9));
    std::vector<int> colors;
    for (const DisplayObject& object : terminal.objects())
        colors.push_back(object.head.color);
    EXPECT_EQ(colors, (std::vector{4, 2, 1, 3}));
}

TEST(GraphicsFigures, ImagePiecesOutOfPlaceTouchNothing)
{
    GraphicsTerminal terminal;
    const Bytes row = order(0x92, hex("AA"));
    // The first row and end have no image to go to. The 8 x 9 image is given up with its row AA
    // when another one begins before its end. The 8 x 1 image takes 55, has no room for the next
    // AA, and the row and end after it are again out of place. None of this is an error.
    terminal.host_sends(drawing(row + end_image + begin_image(8, 9) + row + begin_image(8, 1) + order(0x92, hex("55")) +
                                row + end_image + row + end_image));
    EXPECT_EQ(terminal.prog(), 0);
    EXPECT_EQ(terminal.figures(), (Figures{ImageFigure{{3, -4}, 8, 1, {{0x55}}}}));
}

TEST(GraphicsFigures, AnAreaCollectsItsBoundaryOnce)
{
    // Pattern 16 is what an area gets when no order has chosen a pattern.
    const AreaFigure area{16, its_figure.points};
    const Bytes arc = order(0xC7, xy(0, 0) + hex("0100"));
    // A second end adds nothing, and an end whose operand is 0001 throws the collected boundary
    // away. An area without a boundary makes no figure. The pattern is the one in force at the
    // beginning, so 2803 counts and the 2804 inside the area does not; code 41 leaves the area
    // without a pattern. A marker inside an area is drawn by itself: its cell's corner is (4, 8)
    // less half of 9 x 16, which is (0, 0).
    const std::pair<Bytes, Figures> cases[] = {
        {begin_area + a_line + end_area + end_area, {area}},
        {begin_bounded_area + a_line + order(0x60, hex("0000")), {area, its_figure}},
        {begin_area + a_line + order(0x60, hex("0001")) + end_area, {}},
        {begin_area + end_area + a_line + end_area, {its_figure}},
        {hex("2803") + begin_area + hex("2804") + arc + end_area, {AreaFigure{3, {}, {3}}}},
        {hex("2841") + begin_area + a_line + end_area, {AreaFigure{std::nullopt, its_figure.points}}},
        {begin_area + order(0xC2, xy(4, -8)) + end_area, {MarkerFigure{{{0, 0}}, 9, 16}}},
    };
    for (const auto& [orders, figures] : cases) {
        GraphicsTerminal terminal;
        terminal.host_sends(drawing(orders));
        EXPECT_EQ(terminal.figures(), figures) << orders;
        EXPECT_EQ(terminal.prog(), 0);
    }
}

TEST(GraphicsFigures, AnOpenAreaSurvivesNeitherANewStructureNorAnErase)
{
    // The area is bounded, so its line is already a figure of its own while the area is still
    // open. That is how the cases tell a dropped area from an erased picture.
    const Bytes whole = segment(begin_bounded_area + a_line + end_area);
    // Cuts off the two bytes of end_area, but the segment still announces its full length. The
    // piece that follows can therefore supply exactly those two bytes.
    const Bytes without_end(whole.begin(), whole.end() - 2);
    const Bytes erase_write_reset = erase_write(wcc_bit::reset);
    // A last piece completes the area. A new structure drops the open area but keeps its line,
    // while an erase removes both, and the end that arrives afterwards finds nothing to close.
    // None of these is an error.
    const std::pair<std::vector<Bytes>, Figures> cases[] = {
        {{piece("40", end_area)}, {AreaFigure{16, its_figure.points}, its_figure}},
        {{drawing(end_area)}, {its_figure}},
        {{erase_write_reset, piece("40", end_area)}, {}},
        {{instructions(hex("0A00")), drawing(end_area)}, {}},
        {{piece("40", end_area), erase_write_reset, drawing(end_area), erase_write_reset}, {}},
    };
    for (const auto& [records, figures] : cases) {
        GraphicsTerminal terminal;
        // The flag 80 without 40 leaves the structure, and the area in it, open between records.
        terminal.host_sends(piece("80", without_end));
        for (const Bytes& record : records)
            terminal.host_sends(record);
        EXPECT_EQ(terminal.figures(), figures) << records.front();
        EXPECT_EQ(terminal.prog(), 0);
    }
}

// ---- Attributes

const Bytes all_attributes = hex("0A02 2602 0003 0C04 0D05 1803 1906 0842 2807 3C43 2908 3B02 3844 3903 3A04") +
                             order(0x33, xy(20, 30) + xy(0, 0)) + order(0x34, xy(0, -1)) + order(0x35, xy(1, 1)) +
                             order(0x37, xy(5, 6)) + order(0x22, xy(2, -3) + xy(4, 5));

// What all_attributes leads to. The angle and shear come from vectors: (0, -1) points three right
// angles round, and (1, 1) leans by half of one. The value differs from the standard one in each
// field named here, so an order that had no effect would show.
const DrawingAttributes changed_attributes{
    .head = {Red, 6, 3, Mix::Xor, Mix::LeaveAlone},
    .extended_color = Pink,
    .char_angle = 3 * right_angle,
    .char_shear = right_angle / 2,
    .char_width = 20,
    .char_height = 30,
    .char_set = 0x44,
    .char_prec = 3,
    .char_dir = 4,
    .marker_width = 5,
    .marker_height = 6,
    .marker_set = 0x43,
    .marker_precision = 2,
    .marker_symbol = MarkerSymbol::FilledSquare,
    .pattern_set = 0x42,
    .pattern_symbol = 7,
    .arc = {2, -3, 4, 5},
};

TEST(GraphicsAttributes, OrdersAndDefaultsSetTheSameValues)
{
    GraphicsTerminal by_orders;
    by_orders.host_sends(drawing(all_attributes));
    EXPECT_EQ(by_orders.graphics.attributes, changed_attributes);

    GraphicsTerminal by_defaults;
    // The extended colour is in none of the defaults sent below, so it is set by its own order to
    // make the two ways comparable.
    by_defaults.host_sends(drawing(hex("2602 0003")));
    // Each operand names a group, a mask of the values present, and a byte whose bit 0x80 says
    // that values follow. For group 0B the mask A0 picks the first and third value and 50 the
    // second and fourth, so (2, 4) and (-3, 5) interleave to 2, -3, 4, 5. The last operand, of
    // group 07, is passed over without an error.
    by_defaults.host_sends(
        instructions(order(0x21, hex("00 FF 00 80 0002 04 05")) + order(0x21, hex("01 FF 00 80 03 06")) +
                     order(0x21, hex("02 FF 00 80") + xy(0, -1) + xy(20, 30) + hex("04 03 44") + xy(1, 1)) +
                     order(0x21, hex("03 FF 00 80") + xy(5, 6) + hex("02 43 08")) +
                     order(0x21, hex("04 FF 00 80 42 07")) + order(0x21, hex("0B A0 00 80") + xy(2, 4)) +
                     order(0x21, hex("0B 50 00 80") + xy(-3, 5)) + order(0x21, hex("07 FF"))));
    EXPECT_EQ(by_defaults.graphics.attributes, changed_attributes);
    EXPECT_EQ(by_defaults.prog(), 0);
}

TEST(GraphicsAttributes, EraseAndDefaultsWithoutValuesBringTheStandardOnes)
{
    // What an erase leaves behind: standard colour, line, mixes and cells, but the arc parameters
    // stay as the orders had set them. Fields not named keep the values of a new
    // DrawingAttributes.
    DrawingAttributes expected{.head = {Green, 1, 7, Mix::Or, Mix::Or},
                               .extended_color = Green,
                               .char_width = 9,
                               .char_height = 16,
                               .marker_width = 9,
                               .marker_height = 16,
                               .arc = changed_attributes.arc};
    GraphicsTerminal terminal;
    terminal.host_sends(drawing(all_attributes));
    terminal.host_sends(instructions(hex("0A00")));
    EXPECT_EQ(terminal.graphics.attributes, expected);

    // The order 2602 0000 brings the extended colour back to green, since the defaults that follow
    // do not touch it.
    terminal.host_sends(drawing(all_attributes + hex("2602 0000")));
    // With the bit 0x80 clear in the last byte no values follow, which asks for the standard value
    // of everything that the mask FF selects.
    for (const std::uint8_t group : {0, 1, 2, 3, 4, 11})
        terminal.host_sends(instructions(order(0x21, Bytes{group, 0xFF, 0, 0})));
    // Defaults differ from an erase here: the precisions and the direction become 1, the marker a
    // cross, and the arc parameters are reset too.
    expected.char_prec = expected.char_dir = expected.marker_precision = 1;
    expected.marker_symbol = MarkerSymbol::Cross;
    expected.arc = {};
    EXPECT_EQ(terminal.graphics.attributes, expected);
}

TEST(GraphicsAttributes, ColoursOutsideTheSevenAreTheBackgroundOrGreen)
{
    GraphicsTerminal terminal;
    // One terminal serves all codes, so their order matters. Blue stands between the two codes
    // that give green; otherwise code 0 could pass by merely leaving the green of code 9 in place.
    for (const auto& [code, color] : {std::pair{7, White}, {8, Black}, {9, Green}, {1, Blue}, {0, Green}}) {
        terminal.host_sends(drawing(Bytes{0x0A, low_byte(code)}));
        EXPECT_EQ(terminal.graphics.attributes.head.color, color) << code;
    }
}

// ---- Errors

TEST(GraphicsErrors, ARefusedOrderMakesNothingButTheRestOfItsFieldActs)
{
    // A second beginning inside an open area, a string of a set that was not loaded, an image one
    // pixel too wide, and a second image too high. In the first and last case what was already
    // open is lost as well, since only the line sent afterwards may remain.
    std::vector<Bytes> refused = {
        begin_area + a_line + begin_area + end_area,
        hex("3842") + order(0x83, hex("41")),
        begin_image(max_image_side + 1, 1) + end_image,
        begin_image(8, 1) + begin_image(8, 0xFFFF) + end_image,
    };
    // The fewest operand bytes that each order accepts. Order 0xC7 needs 6, four for the centre
    // and two for the multiplier, and so is sent with 5 below.
    const std::pair<std::uint8_t, int> least_sizes[] = {
        {0x21, 4}, {0x22, 8}, {0x26, 2}, {0x33, 8}, {0x34, 4}, {0x35, 4}, {0x37, 4}, {0xC1, 4},
        {0xE1, 4}, {0xC2, 4}, {0xC3, 4}, {0xC5, 4}, {0x87, 2}, {0xC7, 6}, {0x91, 6}, {0xD1, 10},
    };
    for (const auto& [code, size] : least_sizes)
        refused.push_back(order(code, Bytes(size - 1, 1)) + end_image);

    for (const Bytes& orders : refused) {
        GraphicsTerminal terminal;
        // The line stands in the same field as the refused order and is still drawn. The field 03
        // 00 after it would erase the picture, so the line's survival also shows that the later
        // fields of the record are not carried out.
        terminal.host_sends(drawing(orders + a_line) + structured_field(hex("03 00")));
        EXPECT_EQ(terminal.prog(), 471) << orders;
        EXPECT_EQ(terminal.figures(), Figures{its_figure}) << orders;
        // Not reset in this loop, so the check counts on the number being zero when each terminal
        // is made.
        EXPECT_EQ(platform.graphics_redraws, 1);
    }
}

TEST(GraphicsErrors, DefaultsOfTheWrongLengthSetWhatTheyHold)
{
    // Line type and width are both 2 beforehand. Three bytes are too few to set anything; one
    // value of two sets the type and leaves the width at 2; a byte too many does not stop the two
    // before it. Without the bit 0x80 the standard type 7 and width 1 are set, despite the extra
    // byte. All four report 471.
    const std::tuple<const char*, int, int> cases[] = {
        {"01 C0 00", 2, 2}, {"01 C0 00 80 03", 3, 2}, {"01 C0 00 80 03 04 05", 3, 4}, {"01 C0 00 00 03", 7, 1}};
    for (const auto& [operand, type, width] : cases) {
        GraphicsTerminal terminal;
        terminal.host_sends(drawing(hex("1802 1902")));
        terminal.host_sends(instructions(order(0x21, hex(operand))));
        EXPECT_EQ(terminal.prog(), 471) << operand;
        EXPECT_EQ(terminal.graphics.attributes.head.line_type, type) << operand;
        EXPECT_EQ(terminal.graphics.attributes.head.line_width, width) << operand;
    }
}

TEST(GraphicsErrors, AProtocolErrorEndsTheRecordAndTheNextOneWorks)
{
    const std::pair<Bytes, const char*> cases[] = {
        {piece("C0", hex("50 0C")), "wsf_graphics: protocol error: 0x50\n"},
        {piece("40", a_line), "wsf_graphics: protocol error: 0x00\n"},
        {piece("C0", procedure(hex("0800"))), "gr_procedure: protocol error1: 0x30\n"},
        {piece("C0", hex("70 0B")), "gr_segment: protocol error2: 0x70\n"},
        {piece("C0", segment({}) + procedure({})), "gr_segment: protocol error2: 0x70\n"},
        {drawing(hex("8601 00") + a_line), "gr_order: protocol error: 0x70\n"},
        {instructions(hex("0B01 00")), "gr_proc_instr: protocol error: 0x30\n"},
    };
    for (const auto& [record, message] : cases) {
        GraphicsTerminal terminal;
        // The messages checked below are written only if their trace is on. The mask is global and
        // stays set after the test, so a test that depends on it has to set it for itself.
        trace_mask = static_cast<std::uint32_t>(Trace::GraphicsErrors);
        // The text gathers over all terminals, so the last case's message has to go before this
        // one is compared.
        platform.diagnostics.clear();
        terminal.host_sends(record);
        EXPECT_EQ(terminal.prog(), 471) << record;
        EXPECT_EQ(platform.diagnostics, message);
        // Some of the broken records hold a line too. One figure at the end means that none of
        // those was drawn and that the new record began with a clean state.
        terminal.host_sends(drawing(a_line));
        EXPECT_EQ(terminal.figures(), Figures{its_figure}) << record;
    }
}

/// Of 126 points, a line as long as an order can be.
const Bytes long_line = order(0xE1, xy(0, 0) + Bytes(250, 0));

/// A field that goes on with the structure of those before it, and adds a segment.
Bytes further_segment(const Bytes& orders, bool last = false)
{
    // Neither form has the bit for a first piece, so a structure has to be open already or the
    // field goes on from whatever was sent before it.
    return wsf(hex(last ? "0F10 0040 00" : "0F10 0000 00") + segment(orders));
}

/// In fields as large as they can be. The first one begins a structure, and the last ends it when `last` is set.
std::vector<Bytes> fields_of(const Bytes& figure, std::size_t count, const Bytes& first = {}, bool last = true)
{
    std::vector<Bytes> fields;
    // Leaves room below the 65,535 bytes that a 16-bit length can tell. A long_line takes 256
    // bytes, so 234 of them share a field. A figure of more than 60,000 bytes would give zero here
    // and the loop would not end.
    const std::size_t per_field = 60'000 / figure.size();
    for (std::size_t sent = 0; sent < count; sent += per_field) {
        Bytes orders = sent == 0 ? first : Bytes{};
        for (std::size_t index = sent; index < std::min(count, sent + per_field); ++index)
            orders += figure;
        // Each field is a segment of its own. The last one is known by its reach: with 234 to a
        // field and a count of 500, the fields begin at 0, 234 and 468, and the third gets the
        // ending flag.
        fields.push_back(further_segment(orders, last && sent + per_field >= count));
        // The flags are byte 6 of the record: one byte of command, two of length, two of field
        // code and one more stand before them. A single field thus becomes first and last at once.
        fields.back()[6] |= sent == 0 ? piece_bit::first : 0;
    }
    return fields;
}

TEST(GraphicsErrors, APictureBeyondItsBudgetIsRefusedAndWhatCameBeforeStays)
{
    struct Case {
        const char* what;
        Bytes figure;
        std::size_t fit;  ///< How many of them the budget has room for.
    };
    // Each case reaches one limit by itself. The image is 2040 x 9, but only one row of 255 bytes
    // is sent, and it counts as 2040 pixels: the rows held are counted and not the announced
    // height.
    const Case cases[] = {
        {"points", long_line, picture_budget.points / 126},
        // Clear and on the bitmap, so that none of them is covered for good.
        {"image pixels",
         hex("0D05") + order(0xD1, xy(3, -4) + hex("0000") + xy(2040, 9)) + order(0x92, Bytes(255, 0xFF)) + end_image,
         picture_budget.image_pixels / 2040},
    };
    for (const auto& [what, figure, fit] : cases) {
        GraphicsTerminal terminal;
        for (const Bytes& record : fields_of(figure, fit))
            terminal.host_sends(record);
        ASSERT_EQ(terminal.prog(), 0) << what;
        ASSERT_EQ(terminal.objects().size(), fit) << what;

        // Cleared after the picture has been built, so that only the refused field and the write
        // after it are counted.
        platform.graphics_redraws = 0;
        // The line alone might still fit, but it shares the field with the figure that does not,
        // and the whole field is refused.
        terminal.host_sends(drawing(figure + a_line));
        EXPECT_EQ(terminal.prog(), 471) << what;
        EXPECT_EQ(terminal.objects().size(), fit) << what;
        terminal.host_sends(plain_write(0));
        // The refused field and the plain write cost one redraw between them.
        EXPECT_EQ(platform.graphics_redraws, 1) << what;

        // An erase gives the budget back, so the figure that was just refused is accepted again.
        terminal.host_sends(instructions(hex("0A00")));
        terminal.host_sends(drawing(figure));
        EXPECT_EQ(terminal.objects().size(), 1U) << what;
    }
}

/// Corners of the graphics area of a 3179-G, in the host's coordinates of the terminal's origin.
constexpr int area_right = 719;
// The host's y grows upwards from the origin, so the lowest of the 512 rows is at -511.
constexpr int area_bottom = -511;

const Bytes whole_screen_area =
    begin_area + order(0xC1, xy(0, 0) + xy(area_right, 0) + xy(area_right, area_bottom) + xy(0, area_bottom)) +
    end_area;
// A stroke from corner to corner, the longest straight one that stays within the area.
const Bytes across_the_screen = line(0, 0, area_right, area_bottom);

/// How much one of the figure weighs in the picture.
std::uint64_t work_of(const Bytes& figure, const Bytes& setting = {})
{
    // A new terminal holds nothing else, so the work of its whole list is that of the figure. No
    // symbol set is loaded in it: a string that selects one would be refused and weigh nothing.
    GraphicsTerminal terminal;
    terminal.host_sends(drawing(setting + figure));
    return terminal.graphics.display_list.size.work;
}

TEST(GraphicsErrors, TheBudgetWeighsTheWorkOfEachKindOfFigureAndRefusesAFieldThatGoesBeyond)
{
    struct Case {
        const char* what;
        Bytes setting;
        Bytes figure;
    };
    // Two symbols of 64 x 64, each of 64 rows of 8 bytes.
    const Bytes big_symbols = sized_symbols(0x42, 8, 64, 64, 0, Bytes(64 * 8 * 2, 0xFF));
    const Case cases[] = {
        {"areas over the whole screen", {}, whole_screen_area},
        {"wide lines", hex("1910"), across_the_screen},
        {"dashed lines", hex("1801"), across_the_screen},
        {"dashed circles", hex("1802") + order(0x22, xy(300, 300) + xy(0, 0)),
         order(0xC7, xy(360, -256) + hex("0100"))},
        {"wide fillets", hex("1910"), order(0xC5, xy(0, 0) + xy(area_right, 0) + xy(area_right, area_bottom))},
        // Clear, so that none of them covers another.
        {"markers of a large cell", order(0x37, xy(1024, 1024)) + hex("0D05"), order(0xC2, xy(360, -256))},
        {"strings of symbols", hex("3842"), order(0xC3, xy(0, -64) + Bytes(20, 0x41))},
    };
    for (const auto& [what, setting, figure] : cases) {
        GraphicsTerminal terminal;
        terminal.host_sends(big_symbols);
        terminal.host_sends(drawing(setting));
        const std::uint64_t work = terminal.graphics.display_list.size.work;
        terminal.host_sends(drawing(figure));
        // Measured as a difference, so anything that the setting might add to the work is not
        // charged to the figure.
        const std::uint64_t one = terminal.graphics.display_list.size.work - work;
        const std::size_t fit = (picture_budget.work - work) / one;
        // If the limit on the number of figures were reached first, the test would pass without
        // checking the weights at all. Half of that limit leaves a clear margin.
        ASSERT_LT(fit, picture_budget.figures / 2) << what << " weigh by their work, not their number";

        // One figure is already in the picture, so fit - 1 more bring it to the limit. The setting
        // is sent again in the first field, ahead of the figures.
        for (const Bytes& record : fields_of(figure, fit - 1, setting))
            terminal.host_sends(record);
        ASSERT_EQ(terminal.prog(), 0) << what;
        ASSERT_EQ(terminal.objects().size(), fit) << what;
        // The field is refused whole, with the line before the figure.
        terminal.host_sends(drawing(a_line + setting + figure + a_line));
        EXPECT_EQ(terminal.prog(), 471) << what;
        EXPECT_EQ(terminal.objects().size(), fit) << what;
    }
}

/// How many of each kind of figure, at its dearest, the budget accepts. Each number is how many were measured to redraw
/// in twice the time of the bench's 10,000 objects, with the program's painters and font, which is what the budget is
/// for: a weight far off would let a picture take many times as long, or refuse a chart that draws quickly. Strings
/// are left to the bench, since their weight is that of the font that the program chooses.
TEST(GraphicsErrors, TheBudgetAcceptsOfEachKindWhatWasMeasuredToDrawInTime)
{
    struct Case {
        const char* what;
        Bytes setting;
        Bytes figure;
        std::size_t measured;
    };
    Bytes corners;
    // 63 points of 4 bytes make 252, which still fits in one order. They run down a diagonal as
    // far as (682, -434), so the remainders do not come into play and no two points coincide.
    for (int index = 0; index < 63; ++index)
        corners += xy(index * 11 % area_right, -(index * 7 % -area_bottom));
    const Bytes diamonds = order(0xC2, corners);
    const Case cases[] = {
        {"areas over the whole screen", {}, whole_screen_area, 719},
        {"lines of width 16", hex("1910"), across_the_screen, 2270},
        {"lines of width 255", hex("19FF"), across_the_screen, 541},
        {"dotted lines", hex("1801"), across_the_screen, 14400},
        {"dashed lines of width 3 under XOR", hex("1806 1903 0C04"), across_the_screen, 1780},
        {"dashed circles", hex("1802") + order(0x22, xy(300, 300) + xy(0, 0)), order(0xC7, xy(360, -256) + hex("0100")),
         2640},
        {"fillets of width 16", hex("1910"), order(0xC5, xy(0, 0) + xy(area_right, 0) + xy(area_right, area_bottom)),
         1250},
        {"markers of a large cell", order(0x37, xy(1024, 1024)) + hex("2908"), order(0xC2, xy(360, -256)), 530},
        {"stars of width 255", hex("2906 19FF"), order(0xC2, xy(360, -256)), 732},
        {"filled diamonds in 1 x 1 cells", order(0x37, xy(1, 1)) + hex("2907 0D05"), diamonds, 8390},
        {"opaque images without rows", {}, begin_image(800, 640) + end_image, 1190},
        {"tiny lines", {}, line(0, 0, 1, 1), 37859},
    };
    for (const auto& [what, setting, figure, measured] : cases) {
        GraphicsTerminal terminal;
        terminal.host_sends(drawing(setting));
        const std::uint64_t before = terminal.graphics.display_list.size.work;
        terminal.host_sends(drawing(figure));
        const std::uint64_t one = terminal.graphics.display_list.size.work - before;
        // Light figures can reach the limit on their number before the one on work, so the smaller
        // of the two counts as what the budget accepts.
        const std::size_t fit = std::min<std::size_t>((picture_budget.work - before) / one, picture_budget.figures);
        // A factor of two is allowed either way: for the 719 areas measured, the budget may accept
        // from 359 to 1438.
        EXPECT_GE(fit, measured / 2) << what;
        EXPECT_LE(fit, measured * 2) << what;
    }
}

TEST(GraphicsErrors, AFigureWeighsWhatItCanPaintWithinTheArea)
{
    // The yardstick for the comparisons below: whatever a line costs for merely being in the
    // picture.
    const std::uint64_t tiny = work_of(line(0, 0, 1, 1));
    // Far off, the figures weigh no more than tiny ones of their kind do.
    EXPECT_LE(work_of(order(0xC1, xy(-30'000, 30'000) + xy(30'000, 30'000))), tiny);
    // An ellipse far off is tested in a few stretches for whether they reach the bitmap, as a tiny one is.
    EXPECT_LE(work_of(order(0xC7, xy(-30'000, 0) + hex("FF00")), order(0x22, xy(100, 100) + xy(0, 0))),
              2 * work_of(order(0xC7, xy(0, 0) + hex("0100")), order(0x22, xy(1, 1) + xy(0, 0))));
    // The radius is 10 times 30,000, so the circle runs far outside the area on every side. Even a
    // pen of width 255 does not bring its stroke into view.
    EXPECT_LE(work_of(order(0xC7, xy(0, 0) + hex("0A00")), hex("19FF") + order(0x22, xy(30'000, 30'000) + xy(0, 0))),
              work_of(order(0xC7, xy(0, 0) + hex("0100")), order(0x22, xy(1, 1) + xy(0, 0))))
        << "around the whole area";
    // Sends two of the three sides, with the right angle at (x, y) and y growing upwards.
    const auto triangle = [](int x, int y, int size) {
        return begin_area + order(0xC1, xy(x, y) + xy(x + size, y) + xy(x, y + size)) + end_area;
    };
    EXPECT_LE(work_of(triangle(-30'000, 20'000, 10'000)), work_of(triangle(0, 0, 1)));
    // An area larger than the bitmap weighs the same however large it is.
    EXPECT_EQ(work_of(triangle(-2000, -2000, 5000)), work_of(triangle(-3000, -3000, 7000)));
    // A stroke by its length and width; an opaque image by its whole size, a clear one by the rows that it holds.
    EXPECT_GT(work_of(across_the_screen, hex("1910")) - tiny, 3 * (work_of(across_the_screen) - tiny));
    const std::uint64_t dot = work_of(begin_image(1, 1) + end_image);
    EXPECT_GT(work_of(begin_image(720, 512) + end_image), 10 * dot);
    // Under 0D05 the image is clear, and as no rows were sent it has nothing to paint, whatever
    // size it announces.
    EXPECT_LE(work_of(begin_image(720, 512) + end_image, hex("0D05")), dot);
    // Markers wholly off the area weigh their corners, less than two of them in view.
    const Bytes large_cell = order(0x37, xy(200, 200)) + hex("0D05");
    Bytes far_off;
    // Twenty markers from x = -30,000 to -11,000, all far above the area. Together they must weigh
    // less than two cells of 200 x 200 in view.
    for (int marker = 0; marker < 20; ++marker)
        far_off += xy(-30'000 + marker * 1000, 30'000);
    EXPECT_LT(work_of(order(0xC2, far_off), large_cell), work_of(order(0xC2, xy(0, 0) + xy(300, -300)), large_cell));
    // A blank marker paints nothing, as one of a symbol beyond it does, and weighs as much.
    const Bytes clear_cell = order(0x37, xy(64, 64)) + hex("0D05");
    EXPECT_EQ(work_of(order(0xC2, xy(0, 0)), clear_cell + hex("2940")),
              work_of(order(0xC2, xy(0, 0)), clear_cell + hex("2941")));
}

/// What the picture's figures weigh when each is weighed afresh, which the picture's own count must match.
std::uint64_t weighed_afresh(GraphicsTerminal& terminal)
{
    std::uint64_t work = 0;
    // Works on the copies that objects() returns, which live as long as the loop, so weighing them
    // cannot alter the picture under test.
    for (DisplayObject& object : terminal.objects()) {
        const std::uint64_t own =
            redraw_work(terminal.session, object.head, object.figure, paintable_area(terminal.session));
        // Checks the weight stored with each object too; a sum alone could hide two errors that
        // cancel each other.
        EXPECT_EQ(object.work, own);
        work += own;
    }
    return work;
}

/// Strings of symbols weigh what the set that they use now holds: loaded again larger or smaller, or taken away, they
/// weigh as strings of that set would have from the start. A picture made too dear so loses its newest such strings.
TEST(GraphicsErrors, ASymbolSetLoadedAgainWeighsAgainTheStringsThatUseIt)
{
    const Bytes small = sized_symbols(0x42, 8, 1, 1, 0, hex("FF"));
    const Bytes large = sized_symbols(0x42, 8, 64, 64, 0, Bytes(64 * 8, 0xFF));
    const Bytes taken_away = wsf(hex("06 03 FF 41 08"));
    // Two strings use the set that changes, one of them partly or wholly off to the side. The
    // third uses the font, so its weight has to stay as it is while the others are weighed again.
    const Bytes strings =
        drawing(hex("3842") + order(0xC3, xy(0, -64) + Bytes(20, 0x41)) + order(0xC3, xy(-300, 100) + Bytes(3, 0x41)) +
                hex("38F0") + order(0xC3, xy(0, 0) + ebcdic("Font")));
    const std::tuple<const char*, Bytes, Bytes> cases[] = {
        {"larger", small, large}, {"smaller", large, small}, {"taken away", small, taken_away}};
    for (const auto& [what, first, then] : cases) {
        GraphicsTerminal terminal;
        terminal.host_sends(first);
        terminal.host_sends(strings);
        const std::uint64_t before = terminal.graphics.display_list.size.work;
        terminal.host_sends(then);
        EXPECT_NE(terminal.graphics.display_list.size.work, before) << what;
        EXPECT_EQ(terminal.graphics.display_list.size.work, weighed_afresh(terminal)) << what;
        EXPECT_EQ(terminal.prog(), 0) << what;
    }

    GraphicsTerminal terminal;
    terminal.host_sends(small);
    const Bytes string = order(0xC3, xy(0, 0) + Bytes(250, 0x41));
    terminal.host_sends(drawing(hex("3842") + string));
    // A string counts its characters as points as well, 250 here, so with tiny symbols either
    // limit may be the first to be reached.
    const std::size_t fit =
        std::min(picture_budget.work / terminal.graphics.display_list.size.work, picture_budget.points / 250);
    // Together with the string already there this makes fit - 1, just under the limit, so that
    // nothing is refused before the set grows.
    for (const Bytes& record : fields_of(string, fit - 2, hex("3842")))
        terminal.host_sends(record);
    ASSERT_EQ(terminal.prog(), 0);
    const std::size_t strings_before = terminal.objects().size();
    // Each symbol grows from one pixel to 255 x 255, with rows of 32 bytes. No figure is sent, yet
    // loading the set reports 471, because the strings already in the picture no longer fit.
    terminal.host_sends(sized_symbols(0x42, 8, 255, 255, 0, Bytes(32 * 255, 0xFF)));
    EXPECT_EQ(terminal.prog(), 471);
    EXPECT_LT(terminal.objects().size(), strings_before);
    // Strings are given up only until the rest fits, so some must be left.
    EXPECT_FALSE(terminal.objects().empty());
    EXPECT_LE(terminal.graphics.display_list.size.work, picture_budget.work);
    EXPECT_EQ(terminal.graphics.display_list.size.work, weighed_afresh(terminal));
    // The counts have to follow the removal; otherwise later fields would be measured against a
    // picture that no longer exists.
    EXPECT_EQ(terminal.graphics.display_list.size.figures, terminal.objects().size());
}

/// A chart of 10,000 figures takes about half as long to draw as the slowest picture within the budget, and weighs as
/// much, since the weights follow the time; it must leave room, and a chart of the usual size weigh next to nothing.
TEST(GraphicsErrors, ABusyChartFitsWithRoomToSpare)
{
    // Of every kind in turn, as the bench's 10,000 objects are.
    const Bytes figures[] = {
        order(0xC1, xy(0, 0) + xy(40, 10) + xy(20, 30)),
        order(0xC3, xy(0, 0) + ebcdic("Marrow")),
        order(0xC2, xy(0, 0)),
        order(0x22, xy(16, 10) + xy(0, 0)) + order(0xC7, xy(0, 0) + hex("0100")),
        order(0xC5, xy(0, 0) + xy(20, 30) + xy(40, 0)),
        begin_area + order(0xC1, xy(0, 0) + xy(0, 20) + xy(30, 20) + xy(30, 0) + xy(0, 0)) + end_area,
        begin_image(8, 8) + order(0x92, hex("FF")) + end_image,
    };
    std::uint64_t work = 0;
    for (const Bytes& figure : figures)
        work += work_of(figure, hex("1801"));
    // The sum holds one figure of each kind, so dividing by their number gives the mean weight,
    // here taken 10,000 times. Multiplying first keeps the integer division from losing it.
    EXPECT_LT(work * 10'000 / std::size(figures), picture_budget.work * 2 / 3);
    EXPECT_LT(work * 50 / std::size(figures), picture_budget.work / 100);
}

/// The picture as a redraw paints it into a plane of the bitmap's size, on black.
std::vector<std::uint32_t> painted_on_bitmap(const lu* session, DisplayList& list)
{
    // The list is not const because a replay may change it: a bad marker, for example, is reported
    // by the first replay and not by the second.
    const PixelRect area = paintable_area(session);
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(area.width()) * area.height());
    // The background is one step off the black of the plane, so a pixel covered by an opaque cell
    // can be told from one that nothing touched. Strings are left out, so pictures compared this
    // way must not differ in them.
    const PictureSetting setting{
        .background = 0x000001,
        .pattern_of = [&](const AreaFigure& figure) { return area_pattern(session->grcb, figure); },
        .draw_string = [](const ObjectHead&, const StringFigure&) {}};
    replay_picture({pixels.data(), area.width(), area.height()}, list, setting);
    return pixels;
}

/// An opaque image over the whole bitmap, of which the host sends the first rows, as many as a field holds.
Bytes opaque_image(int rows)
{
    Bytes sent;
    // Each row is 100 bytes, or 800 pixels. Every third row has the other pattern, so that an
    // image with a row lost or shifted does not look the same. 500 rows take 51,000 bytes and
    // still fit in one field.
    for (int row = 0; row < rows; ++row)
        sent += order(0x92, Bytes(100, row % 3 == 0 ? 0xF0 : 0x0F));
    // The image reaches from (-10, -10) to (790, 630) in pixels and so overlaps the bitmap of 720
    // x 512 on all four sides.
    return order(0xD1, xy(-10, 10) + hex("0000") + xy(800, 640)) + sent + end_image;
}

/// Images and markers that later ones cover for good leave the picture, so that a host may stack them as long as it
/// likes: the picture keeps its limits of work and memory for what can be seen, and looks as it would with all of them.
TEST(GraphicsErrors, FiguresThatLaterOnesCoverForGoodLeaveThePicture)
{
    struct Case {
        const char* what;
        Bytes setting;
        Bytes figure;
        std::size_t count;  ///< Far more than the picture could hold of them all at once.
    };
    const Bytes whole_image = opaque_image(500);
    const Bytes opaque_cell = order(0x37, xy(200, 200)) + hex("2908 0A02 0D02");
    const Bytes marker = order(0xC2, xy(100, -100));
    // The counts are three times what the budget of pixels or of work would hold. The test can
    // pass only if covered figures give back their share as it goes along.
    const Case cases[] = {
        {"opaque images", hex("0A03 0D02"), whole_image, 3 * picture_budget.image_pixels / (500 * 800)},
        {"opaque markers", opaque_cell, marker, 3 * picture_budget.work / work_of(marker, opaque_cell)},
    };
    for (const auto& [what, setting, figure, count] : cases) {
        GraphicsTerminal terminal;
        // A line that crosses the stacked figures, and a clear marker away from them.
        terminal.host_sends(drawing(line(0, 0, 300, -300) + hex("0D05") + order(0xC2, xy(400, -400))));
        // Copied before the stacking begins. It later gets copies of the newest segment and stands
        // for the picture from which nothing was taken out.
        DisplayList all = terminal.graphics.display_list;
        // One at a time, as a host draws an animation over the same place.
        for (std::size_t sent = 0; sent < count; ++sent)
            terminal.host_sends(further_segment(setting + figure));
        EXPECT_EQ(terminal.prog(), 0) << what;
        DisplayList& kept = terminal.graphics.display_list;
        EXPECT_LT(kept.size.figures, count / 2) << what;
        EXPECT_EQ(kept.size.figures, terminal.objects().size()) << what;
        // The running count may lie above the true work, since covering can lower what is painted,
        // but must not lie below it, or the budget could be overrun.
        EXPECT_GE(kept.size.work, picture_work(terminal.session, kept)) << what;
        EXPECT_TRUE(std::ranges::any_of(
            terminal.figures(),
            [](const Figure& kept_figure) { return std::holds_alternative<LineFigure>(kept_figure); }))
            << what << ": a line is never covered";

        // Copies of one figure in one place: a few stand for them all.
        all.segments.insert(all.segments.end(), std::min<std::size_t>(count, 50), kept.segments.back());
        // Compares pixels and not lists: the lists differ on purpose, but what can be seen must
        // not.
        EXPECT_EQ(painted_on_bitmap(terminal.session, kept), painted_on_bitmap(terminal.session, all)) << what;
    }
}

/// A field refused after some of the picture was taken out for being covered takes back only what it added: the
/// picture looks as it did, what it holds is what its figures hold, and it weighs no less than its count.
TEST(GraphicsErrors, AFieldRefusedAfterCoveredFiguresLeftTakesBackOnlyItsOwn)
{
    const Bytes image = hex("0D02") + opaque_image(250);
    GraphicsTerminal terminal;
    terminal.host_sends(drawing(a_line));
    for (std::size_t sent = 0; sent < 3 * picture_budget.image_pixels / (250 * 800); ++sent)
        terminal.host_sends(further_segment(image));
    ASSERT_EQ(terminal.prog(), 0);
    // Already without the images that were covered, which is why the refused field has to lead
    // back to this picture and not to all that was ever sent.
    DisplayList before = terminal.graphics.display_list;

    // Its images are covered by the older ones, and its wide lines take the picture past its budget.
    Bytes field = image + image + hex("19FF");
    // The condition is <= on purpose: it adds one line more than the whole budget could hold, so
    // the field is refused whatever the picture weighs already.
    for (std::uint64_t line = 0; line <= picture_budget.work / work_of(across_the_screen, hex("19FF")); ++line)
        field += across_the_screen;
    terminal.host_sends(further_segment(field));
    EXPECT_EQ(terminal.prog(), 471);
    DisplayList& list = terminal.graphics.display_list;
    EXPECT_EQ(painted_on_bitmap(terminal.session, list), painted_on_bitmap(terminal.session, before));
    std::size_t image_pixels = 0;
    for (const DisplayObject& object : terminal.objects()) {
        // Counted by hand from the rows held, at 800 pixels each, to check the total that the list
        // keeps.
        if (const auto* held = std::get_if<ImageFigure>(&object.figure))
            image_pixels += held->rows.size() * 800;
    }
    // It may be fewer, because figures that were found covered need not come back when the field
    // is refused.
    EXPECT_LE(list.size.figures, before.size.figures);
    EXPECT_EQ(list.size.figures, terminal.objects().size());
    EXPECT_EQ(list.size.image_pixels, image_pixels);
    EXPECT_GE(list.size.work, picture_work(terminal.session, list));
}

/// Weighing a figure paints nothing, writes nothing to the error stream and changes no figure; a redraw then reports
/// what it meets, once. Where nothing covers anything, the picture weighs what its figures weigh alone.
TEST(GraphicsErrors, WeighingPaintsAndReportsNothing)
{
    // With all tracing off, any text that still appears is an error report of the painters and not
    // a trace.
    trace_mask = 0;
    platform.diagnostics.clear();
    GraphicsTerminal terminal;
    terminal.host_sends(sized_symbols(0x42, 8, 1, 1, 0, hex("FF")));
    // Whatever loading the symbols may have written has to go, so that the text checked below
    // comes from the drawing alone.
    platform.diagnostics.clear();
    const Bytes area_of_arcs = begin_area + order(0x87, hex("0100")) + end_area;
    // Symbol 0x15 has no shape, and the area is made of an arc alone; both are accepted here and
    // reported only when painted. The string and the line are ordinary figures beside them.
    terminal.host_sends(drawing(hex("2915") + order(0xC2, xy(10, -10)) + area_of_arcs + hex("3842") +
                                order(0xC3, xy(0, -64) + Bytes(3, 0x41)) + line(0, 0, 30, -30)));
    ASSERT_EQ(terminal.objects().size(), 4U);
    EXPECT_EQ(platform.diagnostics, "");
    DisplayList& list = terminal.graphics.display_list;
    for (const Figure& figure : terminal.figures()) {
        // The symbol must still be the bad one. Had weighing replaced it, the redraw would have
        // nothing left to report.
        if (const auto* markers = std::get_if<MarkerFigure>(&figure))
            EXPECT_EQ(byte_of(markers->symbol), 0x15);
    }
    // Equality holds here because nothing is covered; where figures overlap, the tests ask only
    // for a count that is no lower.
    EXPECT_EQ(list.size.work, picture_work(terminal.session, list));
    EXPECT_EQ(platform.diagnostics, "");

    painted_on_bitmap(terminal.session, list);
    EXPECT_NE(platform.diagnostics.find("invalid marker symbol: 0x15"), std::string::npos) << platform.diagnostics;
    EXPECT_NE(platform.diagnostics.find("invalid area object"), std::string::npos) << platform.diagnostics;
    platform.diagnostics.clear();
    // The second replay works on the same list, in which the first has dealt with the marker, so
    // the message is not repeated.
    painted_on_bitmap(terminal.session, list);
    EXPECT_EQ(platform.diagnostics.find("invalid marker symbol"), std::string::npos) << platform.diagnostics;
}

/// The field that goes beyond the budget adds nothing to the area, even the lines of it that would fit.
TEST(GraphicsErrors, AnOpenAreaCanNotOutgrowTheBudget)
{
    // The second field begins with a line of two points that might fit by itself. It must not stay
    // in the outline when the long line after it is refused.
    for (const Bytes& refused : {long_line, a_line + long_line}) {
        GraphicsTerminal terminal;
        const std::size_t fit = picture_budget.points / 126;
        // The last argument leaves the structure unfinished, so the area begun in the first field
        // goes on collecting through all the segments.
        for (const Bytes& record : fields_of(long_line, fit, begin_area, false))
            terminal.host_sends(record);
        EXPECT_EQ(terminal.prog(), 0);

        terminal.host_sends(further_segment(refused));
        EXPECT_EQ(terminal.prog(), 471);
        // Closes the area after the refusal, which shows that it stayed open and can still be
        // finished.
        terminal.host_sends(further_segment(end_area, true));
        const auto figures = terminal.figures();
        ASSERT_EQ(figures.size(), 1U);
        // Each line brought its 126 points. Any other number means that part of the refused field
        // stayed or that something sent before was lost.
        EXPECT_EQ(std::get<AreaFigure>(figures[0]).outline.size(), fit * 126) << refused;
    }
}

TEST(GraphicsErrors, ARefusedFieldTakesBackTheSegmentsThatItBegan)
{
    GraphicsTerminal terminal;
    const std::size_t fit = picture_budget.points / 126;
    for (const Bytes& record : fields_of(long_line, fit))
        terminal.host_sends(record);
    ASSERT_EQ(terminal.prog(), 0);
    // Segment 7 would fit, and segment 8 goes past the budget. Both are new, so both have to leave
    // the index with the refused field.
    terminal.host_sends(wsf(hex("0F10 00C000") + segment(a_line, 7) + segment(long_line, 8)));
    EXPECT_EQ(terminal.prog(), 471);
    // What remains is the one segment that the fields before had used.
    EXPECT_EQ(terminal.graphics.display_list.segment_index.size(), 1U);
    terminal.host_sends(instructions(hex("0A00")));
    // The two identifiers are used again, in the other order. An entry left over from the refused
    // field would lead to a segment that is gone.
    terminal.host_sends(drawing(a_line, 8));
    terminal.host_sends(drawing(a_line, 7));
    EXPECT_EQ(terminal.graphics.display_list.segment_index.size(), 2U);
    EXPECT_EQ(terminal.objects().size(), 2U);
}

// ---- Pieces, cuts and redrawing

const Bytes busy_orders = all_attributes + hex("38F0") + begin_bounded_area + order(0xE1, xy(1, 2) + hex("0304 FFFF")) +
                          end_area + order(0x83, ebcdic("Hi")) + begin_image(8, 1) + order(0x92, hex("FF")) + end_image;

TEST(GraphicsStream, TheOutcomeIsTheSameWhereverTheRecordIsCut)
{
    // No fault, an order refused for its length, and a protocol error: the three outcomes differ
    // in how much is still drawn, and each must be the same for every cut.
    for (const char* fault : {"", "2101 00", "8601 00"}) {
        const Bytes content = hex("0F10 00C000") + segment(a_line + hex(fault) + busy_orders) + segment(a_line, 2);
        GraphicsTerminal whole;
        whole.host_sends(wsf(content));
        // The field is sent once with its length and once with a length of zero, which lets it run
        // to the end of the record.
        for (const Bytes& record : {wsf(content), hex("F3 0000") + content}) {
            // Cuts the framed bytes, so the framing itself is also split in some of the rounds.
            for (std::size_t cut = 1; cut < framed(record).size(); ++cut) {
                GraphicsTerminal terminal;
                terminal.host_sends_cut(record, cut);
                ASSERT_EQ(terminal.objects(), whole.objects()) << fault << " cut at " << cut;
                ASSERT_EQ(terminal.prog(), *fault ? 471 : 0) << fault << " cut at " << cut;
            }
        }
    }
}

TEST(GraphicsStream, ASegmentMayComeInPiecesWithOtherFieldsBetweenAndIsDrawnAfterTheLast)
{
    const Bytes structure = segment(busy_orders);
    GraphicsTerminal whole;
    whole.host_sends(piece("C0", structure));
    // The boundary line, the area, the string and the image.
    ASSERT_EQ(whole.objects().size(), 4U);

    // At the largest size the first piece holds the whole segment and the last is empty; the
    // drawing must still wait for that last one.
    for (std::size_t size = 1; size <= structure.size(); ++size) {
        const auto split = structure.begin() + size;
        GraphicsTerminal terminal;
        platform.graphics_redraws = 0;
        terminal.host_sends(piece("80", Bytes(structure.begin(), split)));
        // A field of another kind between the pieces must neither end the structure nor cause a
        // redraw.
        terminal.host_sends(sized_symbols(0x42, 8, 8, 1, 0, hex("FF")));
        ASSERT_EQ(platform.graphics_redraws, 0);
        terminal.host_sends(piece("40", Bytes(split, structure.end())));
        ASSERT_EQ(platform.graphics_redraws, 1);
        ASSERT_EQ(terminal.objects(), whole.objects());
    }
}

TEST(GraphicsStream, ARecordOfManySegmentsIsDrawnOnce)
{
    GraphicsTerminal terminal;
    Bytes record = hex("F3");
    // A field for each segment, all behind a single command byte, so the thousand structures
    // belong to one record.
    for (int identifier = 0; identifier < 1000; ++identifier)
        record += structured_field(hex("0F10 00C000") + segment(a_line, identifier));
    // The record ends with a field that writes text. It too has to share the one redraw.
    terminal.host_sends(record + structured_field(hex("40 00 F1 C2")));
    EXPECT_EQ(terminal.objects().size(), 1000U);
    EXPECT_EQ(platform.graphics_redraws, 1);
}

TEST(GraphicsStream, RecordsThatArriveTogetherAreDrawnOnceAndAnAnswerFollowsTheScreenItAnswers)
{
    const Bytes read_buffer = hex("F2");
    struct Case {
        const char* what;
        std::vector<Bytes> records;
        int redraws;
    };
    std::vector<Bytes> segments;
    for (int identifier = 0; identifier < 1000; ++identifier)
        segments.push_back(drawing(a_line, identifier));
    std::vector<Bytes> asked = segments;
    // The answer must describe a screen that has been drawn, so the read splits the segments into
    // two batches: one redraw before the answer and one at the end.
    asked.insert(asked.begin() + 500, read_buffer);
    std::vector<Bytes> writes(1000, plain_write(0));
    writes.insert(writes.begin(), drawing(a_line));

    const Case cases[] = {
        {"segments", segments, 1},
        {"writes over a picture", writes, 1},
        {"segments with a read among them", asked, 2},
    };
    for (const auto& [what, records, redraws] : cases) {
        GraphicsTerminal together;
        GraphicsTerminal apart;
        Bytes wire;
        // The same records go to one terminal as a single arrival and to the other one by one.
        // Only the number of redraws may differ.
        for (const Bytes& record : records) {
            wire += framed(record);
            apart.host_sends(record);
        }
        // Cleared after the second terminal has taken its records, whose redraws would otherwise
        // be counted here.
        platform.graphics_redraws = 0;
        together.arrives(wire);
        EXPECT_EQ(platform.graphics_redraws, redraws) << what;
        EXPECT_EQ(together.objects(), apart.objects()) << what;
        EXPECT_EQ(together.sent(), apart.sent()) << what;
        EXPECT_TRUE(together.session->dcb.cursor.drawn) << what;
    }
}

TEST(GraphicsStream, HalfARecordIsNotShownWhenTheInputPauses)
{
    GraphicsTerminal terminal;
    const Bytes write = framed(plain_write(0));
    platform.graphics_redraws = 0;
    // The first record is whole, but two bytes of the next have come with it. The redraw waits,
    // since more input is clearly on its way.
    terminal.arrives(framed(drawing(a_line)) + Bytes(write.begin(), write.begin() + 2));
    EXPECT_EQ(platform.graphics_redraws, 0);
    terminal.arrives(Bytes(write.begin() + 2, write.end()));
    EXPECT_EQ(platform.graphics_redraws, 1);
}

TEST(GraphicsStream, AnEraseWaitsForTheEndOfItsRecordAndIsDrawnWithWhatFollowsIt)
{
    GraphicsTerminal terminal;
    terminal.host_sends(drawing(a_line));
    const Bytes record = framed(hex("F3") + structured_field(hex("0F11 00C000") + procedure(hex("0A00"))) +
                                structured_field(hex("0F10 00C000") + segment(line(5, 5, 9, 9), 2)));
    // The erase has fully arrived at this cut, but the figure that replaces the old picture has
    // not.
    const std::size_t cut = record.size() - 8;  // Inside the segment's line.
    platform.drawn.clear();
    platform.graphics_redraws = 0;
    terminal.arrives(Bytes(record.begin(), record.begin() + cut));
    // Had the erase been shown at once, the screen would have gone blank between the two reads.
    EXPECT_TRUE(platform.drawn.empty()) << "the old picture is still shown";
    EXPECT_EQ(platform.graphics_redraws, 0);
    terminal.arrives(Bytes(record.begin() + cut, record.end()));
    EXPECT_FALSE(platform.drawn.empty());
    EXPECT_EQ(platform.graphics_redraws, 1);
    EXPECT_EQ(terminal.figures(), (Figures{LineFigure{{{5, -5}, {9, -9}}}}));
}

TEST(GraphicsStream, RecordsOfErasesAndFiguresThatArriveTogetherCostOneRedraw)
{
    GraphicsTerminal terminal;
    Bytes wire;
    for (int bar = 0; bar < 500; ++bar)
        wire += framed(hex("F3") + structured_field(hex("0F11 00C000") + procedure(hex("0A00"))) +
                       structured_field(hex("0F10 00C000") + segment(line(bar, 0, bar, 9))));
    platform.graphics_redraws = 0;
    terminal.arrives(wire);
    EXPECT_EQ(platform.graphics_redraws, 1);
    // Each record erases the bar before it, so of 500 only the last, at x = 499, is left.
    EXPECT_EQ(terminal.figures(), (Figures{LineFigure{{{499, 0}, {499, -9}}}}));
}

Bytes screen_of_text(char letter)
{
    // 1900 characters stay just short of the 1920 cells of a 24 x 80 screen.
    return erase_write(0) + ebcdic(std::string(1900, letter));
}

Bytes screen_of_fields(char letter)
{
    Bytes record = erase_write(0);
    // Each row is one field: its attribute takes the first cell and 79 letters fill the rest. Even
    // and odd rows have different attributes.
    for (int row = 0; row < 24; ++row)
        record += field(row * 80, row % 2 ? 0x60 : 0x40) + ebcdic(std::string(79, letter));
    return record;
}

Bytes erased_picture(char letter)
{
    // Erases and draws in the same record. The letter serves as the x of the line, so successive
    // records differ.
    return hex("F3") + structured_field(hex("0F11 00C000") + procedure(hex("0A00"))) +
           structured_field(hex("0F10 00C000") + segment(line(letter, 0, letter, 9)));
}

/// Alternates the screen sizes, so that the cells change size with each record.
Bytes screen_of_either_size(char letter)
{
    const Bytes text = ebcdic(std::string(1900, letter));
    return (letter % 2 ? erase_write(0) : erase_write_alternate(0)) + text;
}

/// A host that never pauses: each read ends inside the next record, and the clock moves a little with each. After
/// every read the window may be painted, so the bitmap must then hold a whole screen and never a cleared one; and a
/// new frame must follow the last within a tenth of a second.
TEST(GraphicsStream, AHostThatStreamsWithoutAPauseIsShownAsItGoes)
{
    using namespace std::chrono_literals;
    constexpr auto time_per_read = 3ms;
    const std::pair<const char*, Bytes (*)(char)> cases[] = {
        {"screens of text", screen_of_text},
        {"screens of fields", screen_of_fields},
        {"erased pictures", erased_picture},
        {"screens of either size", screen_of_either_size},
    };
    for (const auto& [what, record_of] : cases) {
        GraphicsTerminal terminal;
        // A whole screen comes first, so that there is something to show before the stream begins.
        terminal.host_sends(record_of('A'));
        Bytes wire;
        // Twenty letters take turns, so each record differs from the one before it.
        for (int record = 0; record < 200; ++record)
            wire += framed(record_of(static_cast<char>('B' + record % 20)));
        auto last_frame = platform.clock;
        int frames = platform.screens_drawn;
        int shown = 0;
        // A read of 1499 bytes is shorter than a screen of 1900 characters, so its end falls at a
        // different place in each record. At 3 ms a read, a tenth of a second allows 33 reads
        // between frames.
        for (std::size_t at = 0; at < wire.size(); at += 1499) {
            platform.clock += time_per_read;
            terminal.arrives(ByteSpan{wire}.subspan(at, std::min<std::size_t>(1499, wire.size() - at)));
            ASSERT_FALSE(platform.text_cleared) << what << ": a blank screen after byte " << at;
            if (platform.screens_drawn > frames) {
                frames = platform.screens_drawn;
                last_frame = platform.clock;
                ++shown;
            }
            ASSERT_LE(platform.clock - last_frame, 100ms) << what << ": no frame after byte " << at;
        }
        // The other side of the rule: 200 records must not cost 200 frames, so waiting records
        // have to be combined.
        EXPECT_LT(shown, 100) << what << ": a frame for each record";
    }
}

TEST(GraphicsStream, ThePictureGoesOnlyOnTheErasesOfAGraphicsModel)
{
    // A write with the reset bit, an erase without it, and an erase with reset inside a structured
    // field all leave the picture alone. The same erase as a command of its own, the field 03 00
    // and the order 0A00 remove it.
    const std::pair<Bytes, bool> cases[] = {
        {plain_write(wcc_bit::reset), false},
        {erase_write(0), false},
        {wsf(hex("40 00") + erase_write(wcc_bit::reset)), false},
        {erase_write(wcc_bit::reset), true},
        {wsf(hex("03 00")), true},
        {instructions(hex("0A00")), true},
    };
    for (const auto& [record, erases] : cases) {
        // The model without graphics still keeps the line in its list, which is how the test sees
        // that none of these erases touches it there.
        for (const auto& [model, has_graphics] : {std::pair{"3192-G", true}, {"3278-2", false}}) {
            GraphicsTerminal terminal{model};
            terminal.host_sends(drawing(a_line));
            terminal.host_sends(record);
            EXPECT_EQ(terminal.figures().empty(), erases && has_graphics) << model << ": " << record;
        }
    }
}

// ---- The pixels of a picture

/// Paints the terminal's picture into a plane of 64 x 64 pixels that holds `ground` all over, markers' cells taking
/// `cell_ground`.
std::vector<std::uint32_t> painted(GraphicsTerminal& terminal, std::uint32_t ground, std::uint32_t cell_ground)
{
    constexpr int side = 64;
    std::vector<std::uint32_t> pixels(side * side, ground);
    // Areas get no pattern and strings are not drawn, so this suits pictures of lines, markers and
    // images.
    const PictureSetting setting{.background = cell_ground,
                                 .pattern_of = [](const AreaFigure&) { return std::optional<FillPattern>{}; },
                                 .draw_string = [](const ObjectHead&, const StringFigure&) {}};
    replay_picture({pixels.data(), side, side}, terminal.graphics.display_list, setting);
    return pixels;
}

/// An opaque marker covers its cell with the background and paints every pixel of its symbol, in the cell and as far
/// beyond it as the pen reaches on each side; nothing else changes.
TEST(PicturePixels, AnOpaqueMarkerPaintsItsCellAndAllOfItsSymbol)
{
    constexpr std::uint32_t ground = 0x111111;
    constexpr std::uint32_t cell_ground = 0x000001;
    // The marker is drawn in colour 4. The colour map is global, so the test sets the entry itself
    // instead of relying on an earlier one.
    colormap[4] = 0x00FF00;
    for (std::uint8_t symbol = 1; symbol <= byte_of(last_shaped_symbol); ++symbol) {
        for (const std::uint8_t width : {1, 9}) {
            // An even square, a tall cell with an odd width and a very flat one, so that rounding
            // to the middle and strokes longer than a side are both covered.
            for (const PixelSize cell : {PixelSize{8, 8}, PixelSize{5, 14}, PixelSize{21, 3}}) {
                GraphicsTerminal terminal;
                terminal.host_sends(drawing(hex("0D02 0A04") + Bytes{0x19, width, 0x29, symbol} +
                                            order(0x37, xy(cell.width, cell.height)) + order(0xC2, xy(30, -30))));
                const DisplayObject object = terminal.objects().at(0);
                const LinePen pen = line_pen(object.head, colormap[object.head.color]);
                // The marker's point is the middle of its cell, with halves cut down: the 21 x 3
                // cell begins at (30 - 10, 30 - 1), which is (20, 29).
                const PixelPoint corner{30 - cell.width / 2, 30 - cell.height / 2};
                std::vector<std::uint32_t> expected(64 * 64, ground);
                // The cell is laid down first and the symbol over it, in the order of painting.
                // The other way round the background would wipe out the symbol.
                for (int y = corner.y; y < corner.y + cell.height; ++y) {
                    for (int x = corner.x; x < corner.x + cell.width; ++x)
                        expected[y * 64 + x] = cell_ground;
                }
                // The rows are relative to the cell's corner and may lie outside the cell. Each is
                // taken as one pixel high, so only its top counts.
                for (const PixelRect& row : marker_pixels(MarkerSymbol{symbol}, cell.width, cell.height, pen).rows) {
                    for (int x = row.left; x < row.right; ++x)
                        expected[(row.top + corner.y) * 64 + x + corner.x] = pen.color;
                }
                // Compared inside EXPECT_TRUE so that a failure prints the message below and not
                // two lists of 4096 pixels.
                EXPECT_TRUE(painted(terminal, ground, cell_ground) == expected)
                    << "symbol " << +symbol << ", width " << +width << ", cell " << cell.width << " x " << cell.height;
            }
        }
    }
}

// ---- The cursor and graphic input

TEST(GraphicsCursor, IsAttachedPlacedAndDetached)
{
    // Uses Terminal because the cursor's place depends on the origin that the model sets, which
    // GraphicsTerminal would move to zero.
    Terminal terminal{test_profile("3179-G")};
    const GraphicsCursor& cursor = terminal.session->grcb.cursor;
    // The order is ignored, and not kept for later: the next check of the position shows none of
    // it.
    terminal.host_sends(instructions(order(0x31, hex("C000") + xy(1, 1))));
    EXPECT_EQ(cursor.position, PixelPoint{}) << "not attached yet";

    // The length of the attach counts for nothing.
    terminal.host_sends(instructions(hex("0803 00 0F01") + order(0x31, hex("8000") + word(-5))));
    EXPECT_TRUE(terminal.shows(StatusMessage::GraphicsCursor));
    // The flag 8000 gives the horizontal place alone: 360 - 5 is 355, and the vertical one stays
    // at 0.
    EXPECT_EQ(cursor.position, (PixelPoint{355, 0}));

    terminal.session->grcb.cursor.shown = false;  // As the display does when a record begins.
    // The flag 4000 gives the vertical place alone, so 355 stays. A y of -300 lies below the
    // screen and is held at 512.
    terminal.host_sends(instructions(order(0x31, hex("4000") + word(-300))));
    EXPECT_EQ(cursor.position, (PixelPoint{355, 512}));
    EXPECT_EQ(terminal.prog(), 0);

    // Both places are announced but one byte is missing, so the order is refused and the cursor
    // stays. The detach after it in the same field is still carried out.
    terminal.host_sends(instructions(order(0x31, hex("C000 0001 00")) + hex("0900")));
    EXPECT_EQ(terminal.prog(), 471);
    EXPECT_EQ(cursor.position, (PixelPoint{355, 512}));
    EXPECT_FALSE(terminal.shows(StatusMessage::GraphicsCursor) || terminal.session->flags.graphics_cursor);

    // A model without graphics ignores the attach.
    Terminal plain{test_profile("3179")};
    plain.host_sends(instructions(hex("0800")));
    EXPECT_FALSE(plain.shows(StatusMessage::GraphicsCursor));
}

Bytes request(int entries, int position, int list_length, const Bytes& rest)
{
    // The length in front of the block counts its own two bytes, hence the 2 added to the size.
    const Bytes block = xy(0, entries) + xy(0, position) + Bytes(4) + word(list_length) + Bytes(4) + rest;
    return wsf(hex("0F0F 00C000") + data_unit(word(static_cast<int>(block.size()) + 2) + block));
}

// An entry is 22 bytes long. The two bits that matter, 0x20 and 0x80, sit in its last two bytes.
const Bytes input_entry = Bytes(20) + hex("2080");

TEST(GraphicInput, IsArmedByAnInputEntryWithinTheBlock)
{
    // The entry has to lie where the request says: as the second of two, after 3 more bytes for
    // position 13, or behind a list of 24. It does not count if it lies beyond the number of
    // entries, if its two bits are spread over two entries, or if it is cut short. Counts and
    // positions far past the block arm nothing and are no error.
    const std::pair<Bytes, bool> cases[] = {
        {request(1, 0, 0, input_entry), true},
        {request(2, 0, 0, Bytes(22) + input_entry), true},
        {request(1, 13, 0, Bytes(3) + input_entry), true},
        {request(1, 0, 24, Bytes(24) + input_entry), true},
        {request(1, 0, 0, Bytes(22) + input_entry), false},
        {request(2, 0, 0, Bytes(20) + hex("2000") + Bytes(20) + hex("0080")), false},
        {request(0xFFFF, 0xFFFF, 0, input_entry), false},
        {request(1, 0, 0, Bytes(20) + hex("20")), false},
        {wsf(hex("0F0F 00C000") + data_unit(hex("00"))), false},
    };
    for (const auto& [record, armed] : cases) {
        for (std::size_t cut = 1; cut < record.size(); ++cut) {
            GraphicsTerminal terminal;
            terminal.host_sends_cut(record, cut);
            ASSERT_EQ(terminal.graphics.input_armed, armed) << record << " cut at " << cut;
            ASSERT_EQ(terminal.prog(), 0);
        }
    }
}

TEST(GraphicInput, TheNextReadAloneReportsTheCursor)
{
    Terminal terminal{test_profile("3179-G")};
    // Restores the keyboard along with the erase before the read is asked for.
    terminal.host_sends(erase_write(restore_keyboard));
    // The place (-5, 7) comes back in the answer as FFFB 0007, in the host's own coordinates and
    // not in pixels.
    terminal.host_sends(instructions(hex("0800") + order(0x31, hex("C000") + xy(-5, 7))));
    terminal.host_sends(request(1, 0, 0, input_entry));
    terminal.host_sends(hex("F6"));
    EXPECT_EQ(terminal.sent(), hex("88 0034 0F0F 00C000 4008 000000000000 0023 0023 0000001F01 FFFB 0007") +
                                   hex("0000 0004 0004 0060") + Bytes(16) + hex("0000 8000 60 4040"));
    // The first answer used up the request, so the same command now brings only the ordinary reply
    // that ended the first one.
    terminal.host_sends(hex("F6"));
    EXPECT_EQ(terminal.sent(), hex("60 4040"));
}

}  // namespace
