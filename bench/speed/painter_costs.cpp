// Puts what the picture's budget charges for a figure beside the time that its painter takes, for each kind of figure
// that the terminal paints itself, over a range of sizes, pens, mixes, cells and places on and off the bitmap. The
// budget holds only while the time per unit of weight is about the same for all of them; a case far from the others
// names the painter that the weight misjudges.
//
// Strings are left out: the device draws them, and Quelby's own budget rows measure them.
//
// Usage: painter_costs [TEXT [PICTURE]]
// Prints a line for each case, its fields parted by tabs: kind, case, figures, weight, nanoseconds for each replay of
// the picture (the median, less that of an empty picture), and nanoseconds for each 1,000 of weight. With TEXT, only
// the cases whose kind and name, as "kind: name", hold it; with PICTURE too, what the last of them paints in one replay
// is written to that bitmap file. With PAINT_COUNTS set in the environment, each case is followed by a line "counts",
// its kind and name, and the steps that the painters counted for its picture, in the order of `PaintCounts`: what the
// costs of the steps are set from.
#include "emulator/graphics/display_list.h"
#include "emulator/graphics/geometry/marker_shapes.h"
#include "emulator/graphics/redraw_work.h"
#include "emulator/graphics/rendering/figure_painting.h"
#include "emulator/graphics/rendering/marker_painting.h"
#include "tests/support/display/drawn_session.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

// A picture of about this weight, some half a millisecond of drawing, is timed well by the counter; a figure that
// alone weighs more is pictured alone.
constexpr std::uint64_t picture_weight = 5'000'000;
constexpr int most_figures = 20'000;
// Each case is replayed for about this long in each of a few rounds, and read at least a few times in each; the median
// of its rounds is taken, so that a burst of other work on the machine spoils one round of a case and not its figure.
// The counter ticks every 100 ns under Wine.
constexpr int rounds = 5;
constexpr double seconds_per_case = 0.01;
constexpr double shortest_reading = 100e-6;
constexpr int fewest_readings = 7;
constexpr int most_readings = 301;

constexpr std::uint8_t green = 4;

struct Case {
    const char* kind;
    std::string name;
    ObjectHead head;
    /// The figure of each copy; `copy` runs from 0.
    std::function<Figure(int copy)> figure;
    /// Opaque images and markers hide those that they cover, and so are placed apart, as many as the bitmap has room
    /// for; a weight is a figure's alone.
    int most_copies = most_figures;
};

/// Where the figures paint: the session's bitmap.
struct Bitmap {
    int width;
    int height;

    PixelPoint middle() const { return {width / 2, height / 2}; }
};

ObjectHead head_of(std::uint8_t width, std::uint8_t type = line_type::solid, Mix mix = Mix::Overpaint,
                   Mix background = Mix::Overpaint)
{
    return {.color = green, .line_width = width, .line_type = type, .mix = mix, .background_mix = background};
}

std::string pen_name(const ObjectHead& head)
{
    constexpr const char* mixes[] = {"", "or", "", "underpaint", "xor", "leave alone"};
    std::string name = "width " + std::to_string(head.line_width);
    if (head.line_type == line_type::invisible)
        name += ", invisible";
    else if (head.line_type != line_type::solid)
        name += ", dashes " + std::to_string(head.line_type);
    if (head.mix != Mix::Overpaint)
        name += std::string{", "} + mixes[static_cast<int>(head.mix)];
    return name;
}

/// A path that goes to and fro across the box in so many points.
PixelPath zigzag(const PixelRect& box, int points)
{
    PixelPath path;
    for (int index = 0; index < points; ++index) {
        const int x =
            box.left + static_cast<int>(static_cast<long long>(box.width()) * index / std::max(points - 1, 1));
        path.push_back({x, index % 2 == 0 ? box.top : box.bottom});
    }
    return path;
}

struct NamedPath {
    const char* name;
    PixelPath points;
};

/// Paths from a pixel long to far beyond the bitmap, and past it.
std::vector<NamedPath> paths_on(const Bitmap& bitmap)
{
    const auto [x, y] = bitmap.middle();
    const int right = bitmap.width - 1;
    const int bottom = bitmap.height - 1;
    return {
        {"a pixel", {{x, y}, {x + 1, y}}},
        {"short", {{x, y}, {x + 20, y + 7}}},
        {"across", {{0, 0}, {right, bottom}}},
        {"level across", {{0, y}, {right, y}}},
        {"upright", {{x, 0}, {x, bottom}}},
        {"vast, through the middle", {{x - 32767, y - 20000}, {x + 32767, y + 20000}}},
        {"from the middle far off", {{x, y}, {x + 32767, y + 100}}},
        {"wholly off", {{-32767, -5000}, {32767, -5000}}},
        {"zigzag of 100 points", zigzag({0, y - 40, right, y + 40}, 100)},
        {"zigzag of 1000 short steps", zigzag({x - 500, y, x + 500, y + 2}, 1000)},
    };
}

void add_lines(std::vector<Case>& cases, const Bitmap& bitmap)
{
    const std::vector<NamedPath> paths = paths_on(bitmap);
    const auto add = [&](const NamedPath& path, const ObjectHead& head) {
        cases.push_back({"line", std::string{path.name} + ", " + pen_name(head), head,
                         [points = path.points](int) { return Figure{LineFigure{points}}; }});
    };
    for (const NamedPath& path : paths) {
        for (const std::uint8_t width : {1, 16, 255})
            add(path, head_of(width));
    }
    for (const std::size_t index : {1, 2, 8}) {
        for (const std::uint8_t width : {1, 2, 5, 64}) {
            for (const std::uint8_t type : {1, 6})
                add(paths[index], head_of(width, type));
        }
    }
    for (const std::size_t index : {2, 8}) {
        for (const Mix mix : {Mix::Xor, Mix::Or, Mix::Underpaint}) {
            for (const std::uint8_t width : {1, 16}) {
                for (const std::uint8_t type : {line_type::solid, std::uint8_t{1}})
                    add(paths[index], head_of(width, type, mix));
            }
        }
    }
    add(paths[2], head_of(1, line_type::invisible));
    add(paths[5], head_of(255, line_type::invisible));
}

void add_arcs(std::vector<Case>& cases, const Bitmap& bitmap)
{
    const auto [x, y] = bitmap.middle();
    const std::pair<const char*, ArcFigure> arcs[] = {
        {"radius 1", {{x, y}, 1, 1, 0}},
        {"radius 3", {{x, y}, 3, 3, 0}},
        {"radius 20", {{x, y}, 20, 20, 0}},
        {"radius 200", {{x, y}, 200, 200, 0}},
        {"radius 2000 through the middle", {{x, y + 2000}, 2000, 2000, 0}},
        {"radius 30000 through the middle", {{x, y + 30000}, 30000, 30000, 0}},
        {"radius 5000 around the bitmap", {{x, y}, 5000, 5000, 0}},
        {"wholly off", {{-5000, -5000}, 100, 100, 0}},
        {"300 x 2", {{x, y}, 300, 2, 0}},
        {"300 x 100 turned 30 degrees", {{x, y}, 300, 100, 30 * 64}},
    };
    const auto add = [&](const auto& arc, const ObjectHead& head) {
        cases.push_back({"arc", std::string{arc.first} + ", " + pen_name(head), head,
                         [figure = arc.second](int) { return Figure{figure}; }});
    };
    for (const auto& arc : arcs) {
        for (const std::uint8_t width : {1, 16, 255})
            add(arc, head_of(width));
    }
    for (const std::size_t index : {2, 3, 5}) {
        for (const std::uint8_t width : {1, 2, 5, 64}) {
            for (const std::uint8_t type : {1, 6})
                add(arcs[index], head_of(width, type));
        }
    }
    for (const Mix mix : {Mix::Xor, Mix::Or, Mix::Underpaint}) {
        for (const std::uint8_t width : {1, 16}) {
            for (const std::uint8_t type : {line_type::solid, std::uint8_t{1}})
                add(arcs[3], head_of(width, type, mix));
        }
    }
}

void add_fillets(std::vector<Case>& cases, const Bitmap& bitmap)
{
    const auto [x, y] = bitmap.middle();
    const std::pair<const char*, PixelPath> fillets[] = {
        {"3 points, small", {{x, y}, {x + 10, y - 10}, {x + 20, y}}},
        {"3 points, across", {{0, bitmap.height}, {x, -bitmap.height}, {bitmap.width, bitmap.height}}},
        {"63 points across", zigzag({0, y - 100, bitmap.width, y + 100}, 63)},
        {"63 points in 10 pixels", zigzag({x, y, x + 10, y + 10}, 63)},
        {"vast, through the middle", {{x - 32767, y + 32767}, {x, y - 32767}, {x + 32767, y + 32767}}},
        {"from the middle far off", {{x, y}, {x + 32767, y - 30000}, {x + 32767, y + 32767}}},
        {"wholly off", {{-30000, -5000}, {0, -9000}, {30000, -5000}}},
    };
    const auto add = [&](const auto& fillet, const ObjectHead& head) {
        cases.push_back({"fillet", std::string{fillet.first} + ", " + pen_name(head), head,
                         [points = fillet.second](int) { return Figure{FilletFigure{points}}; }});
    };
    for (const auto& fillet : fillets) {
        for (const std::uint8_t width : {1, 16, 255})
            add(fillet, head_of(width));
    }
    for (const std::size_t index : {0, 2}) {
        for (const std::uint8_t width : {1, 2, 5, 64}) {
            for (const std::uint8_t type : {1, 6})
                add(fillets[index], head_of(width, type));
        }
    }
    for (const Mix mix : {Mix::Xor, Mix::Underpaint}) {
        for (const std::uint8_t width : {1, 16})
            add(fillets[2], head_of(width, line_type::solid, mix));
    }
}

/// A polygon of so many points, its edges reaching in and out between the two radii.
PixelPath star(PixelPoint centre, int outer, int inner, int points)
{
    PixelPath path;
    for (int index = 0; index < points; ++index) {
        const double angle = full_turn * index / points;
        const int radius = index % 2 == 0 ? outer : inner;
        path.push_back({centre.x + rounded(radius * std::cos(angle)), centre.y + rounded(radius * std::sin(angle))});
    }
    return path;
}

void add_areas(std::vector<Case>& cases, const Bitmap& bitmap)
{
    const auto [x, y] = bitmap.middle();
    const auto rectangle = [](int left, int top, int right, int bottom) {
        return PixelPath{{left, top}, {right, top}, {right, bottom}, {left, bottom}};
    };
    PixelPath comb = zigzag({x - 300, y - 200, x + 300, y + 200}, 1000);
    comb.push_back({x + 300, y + 250});
    comb.push_back({x - 300, y + 250});
    const std::pair<const char*, PixelPath> outlines[] = {
        {"triangle of 10 pixels", {{x, y}, {x + 10, y}, {x, y + 10}}},
        {"square of 64", rectangle(x, y, x + 64, y + 64)},
        {"the whole bitmap", rectangle(0, 0, bitmap.width, bitmap.height)},
        {"vast, over the bitmap", rectangle(-32767, -32767, 32767, 32767)},
        {"from the middle far off", rectangle(x, y, 32767, 32767)},
        {"wholly off", rectangle(-32767, -32767, 32767, -1000)},
        {"star of 200 points", star({x, y}, 250, 50, 200)},
        {"comb of 1000 edges", comb},
        {"sliver across", {{0, 0}, {bitmap.width, bitmap.height}, {bitmap.width, bitmap.height - 2}}},
    };
    const auto add = [&](const auto& outline, const ObjectHead& head, std::uint8_t pattern) {
        cases.push_back({"area",
                         std::string{outline.first} + ", pattern " + std::to_string(pattern) + ", " + pen_name(head),
                         head, [points = outline.second, pattern](int) {
                             return Figure{AreaFigure{.pattern = pattern, .outline = points}};
                         }});
    };
    for (const auto& outline : outlines) {
        for (const std::uint8_t pattern : {std::uint8_t{pattern_symbol::solid}, std::uint8_t{1}})
            add(outline, head_of(1), pattern);
    }
    for (const std::size_t index : {1, 2, 6, 7}) {
        for (const Mix mix : {Mix::Xor, Mix::Or, Mix::Underpaint})
            add(outlines[index], head_of(1, line_type::solid, mix), 9);
    }
    // A host's areas are mixed by OR unless it asks otherwise.
    for (const std::size_t index : {1, 2})
        add(outlines[index], head_of(1, line_type::solid, Mix::Or), pattern_symbol::solid);
}

/// Places pieces of a size apart on the bitmap, as many as it has room for, and then over again; or in one row from a
/// given top left corner, as far across as the bitmap is wide.
struct Grid {
    PixelPoint origin;
    PixelSize step;
    int columns;
    int rows;

    Grid(const Bitmap& bitmap, PixelSize piece, std::optional<PixelPoint> row = std::nullopt)
        : origin{row.value_or(PixelPoint{})}, step{std::max(piece.width, 1), std::max(piece.height, 1)},
          columns{std::max(1, (bitmap.width - origin.x) / step.width)}, rows{row ? 1
                                                                                 : std::max(1, bitmap.height /
                                                                                                   step.height)}
    {
    }

    int places() const { return columns * rows; }

    /// The places are taken in a scattered order, as a host's marks on a chart are: a painter that goes from one to the
    /// next reaches a part of the bitmap that it has not touched for a while.
    PixelPoint at(int index) const
    {
        constexpr long long stride = 7919;  // A prime, so that the order takes every place once.
        const int count = places();
        const auto place = static_cast<int>(count % stride == 0 ? index % count : index * stride % count);
        return {origin.x + place % columns * step.width, origin.y + place / columns * step.height};
    }
};

/// Whether pieces of that height in a row from there lie wholly above the bitmap. Such pieces hide nothing, not even
/// each other, and so may be stacked in one place as many as a picture takes.
bool wholly_off(std::optional<PixelPoint> row, int height)
{
    return row && row->y + height <= 0;
}

struct MarkerCase {
    const char* name;
    MarkerSymbol symbol;
    PixelSize cell;
    ObjectHead head;
    int corners = 1;  ///< Of each figure.
    /// Where the one row of cells starts, with room for the pen around each; by default they fill the bitmap.
    std::optional<PixelPoint> row{};
};

std::string symbol_name(MarkerSymbol symbol)
{
    constexpr const char* names[] = {
        "default",          "cross",          "plus",          "diamond", "square", "six-point star",
        "eight-point star", "filled diamond", "filled square", "dot",     "circle"};
    static_assert(std::size(names) == static_cast<std::size_t>(last_shaped_symbol) + 1);
    if (symbol == MarkerSymbol::Blank)
        return "blank";
    if (is_undefined_symbol(symbol))
        return "undefined";
    return names[static_cast<int>(symbol)];
}

void add_marker(std::vector<Case>& cases, const Bitmap& bitmap, const MarkerCase& marker)
{
    const bool opaque = !has_clear_background(marker.head);
    const int margin = marker_margin(std::max<int>(marker.head.line_width, 1));
    const Grid grid{bitmap, {marker.cell.width + 2 * margin, marker.cell.height + 2 * margin}, marker.row};
    std::string name = std::string{marker.name} + symbol_name(marker.symbol) + " in " +
                       std::to_string(marker.cell.width) + " x " + std::to_string(marker.cell.height) +
                       (opaque ? ", opaque, " : ", clear, ") + pen_name(marker.head);
    if (marker.corners > 1)
        name += ", " + std::to_string(marker.corners) + " a figure";
    cases.push_back({"markers", name, marker.head,
                     [=](int copy) {
                         MarkerFigure figure{.corners = {},
                                             .width = marker.cell.width,
                                             .height = marker.cell.height,
                                             .symbol = marker.symbol};
                         for (int corner = 0; corner < marker.corners; ++corner) {
                             const PixelPoint place = grid.at(copy * marker.corners + corner);
                             figure.corners.push_back({place.x + margin, place.y + margin});
                         }
                         return Figure{figure};
                     },
                     opaque && !wholly_off(marker.row, marker.cell.height + 2 * margin)
                         ? std::max(1, grid.places() / marker.corners)
                         : most_figures});
}

void add_markers(std::vector<Case>& cases, const Bitmap& bitmap)
{
    const ObjectHead opaque = head_of(1);
    const ObjectHead clear = head_of(1, line_type::solid, Mix::Overpaint, Mix::LeaveAlone);
    std::vector<MarkerSymbol> symbols;
    for (int symbol = 0; symbol <= static_cast<int>(last_shaped_symbol); ++symbol)
        symbols.push_back(MarkerSymbol{static_cast<std::uint8_t>(symbol)});
    symbols.push_back(MarkerSymbol::Blank);
    symbols.push_back(MarkerSymbol{0x20});

    for (const MarkerSymbol symbol : symbols) {
        for (const ObjectHead& head : {opaque, clear})
            add_marker(cases, bitmap, {"", symbol, {9, 16}, head});
    }
    const PixelSize cells[] = {{1, 1}, {4, 4}, {64, 64}, {255, 255}, {1024, 1024}, {1, 1024}, {1024, 1}};
    for (const MarkerSymbol symbol : {MarkerSymbol::Cross, MarkerSymbol::FilledDiamond, MarkerSymbol::FilledSquare,
                                      MarkerSymbol::Dot, MarkerSymbol::Circle}) {
        for (const PixelSize cell : cells) {
            for (const ObjectHead& head : {opaque, clear})
                add_marker(cases, bitmap, {"", symbol, cell, head});
        }
    }
    for (const MarkerSymbol symbol : {MarkerSymbol::Cross, MarkerSymbol::Dot, MarkerSymbol::Circle}) {
        for (const std::uint8_t width : {8, 255}) {
            for (const PixelSize cell : {PixelSize{9, 16}, PixelSize{64, 64}}) {
                for (const Mix background : {Mix::Overpaint, Mix::LeaveAlone})
                    add_marker(cases, bitmap,
                               {"", symbol, cell, head_of(width, line_type::solid, Mix::Overpaint, background)});
            }
        }
        for (const std::uint8_t width : {1, 8})
            add_marker(cases, bitmap, {"", symbol, {64, 64}, head_of(width, 1, Mix::Overpaint, Mix::LeaveAlone)});
        for (const Mix mix : {Mix::Xor, Mix::Underpaint})
            add_marker(cases, bitmap, {"", symbol, {64, 64}, head_of(1, line_type::solid, mix, Mix::LeaveAlone)});
    }
    for (const PixelSize cell : {PixelSize{1, 1}, PixelSize{4, 4}})
        add_marker(cases, bitmap, {"", MarkerSymbol::FilledDiamond, cell, clear, 50});
    for (const MarkerSymbol symbol : {MarkerSymbol::Cross, MarkerSymbol::Dot}) {
        for (const ObjectHead& head : {opaque, clear}) {
            add_marker(cases, bitmap, {"", symbol, {9, 16}, head, 50});
            add_marker(cases, bitmap,
                       {"reaching in by their last rows: ", symbol, {1, 1024}, head, 1, PixelPoint{0, -1000}});
            add_marker(cases, bitmap,
                       {"reaching in by their last rows: ", symbol, {255, 1024}, head, 1, PixelPoint{0, -1000}});
            add_marker(cases, bitmap, {"wholly off: ", symbol, {64, 64}, head, 1, PixelPoint{0, -5000}});
        }
    }
}

/// An image whose rows hold so many of its rows, each of `pattern`.
ImageFigure image_of(PixelPoint position, PixelSize size, int rows_sent, std::uint8_t pattern)
{
    ImageFigure image{position, size.width, size.height};
    image.rows.assign(rows_sent, std::vector<std::uint8_t>((size.width + 7) / 8, pattern));
    return image;
}

void add_images(std::vector<Case>& cases, const Bitmap& bitmap)
{
    const auto add = [&](std::string name, PixelSize size, Mix background, int rows_sent, std::uint8_t pattern,
                         std::optional<PixelPoint> row = std::nullopt) {
        const ObjectHead head = head_of(1, line_type::solid, Mix::Overpaint, background);
        const bool opaque = !has_clear_background(head);
        const Grid grid{bitmap, size, row};
        name += std::to_string(size.width) + " x " + std::to_string(size.height) + (opaque ? ", opaque" : ", clear");
        cases.push_back({"image", name, head,
                         [=](int copy) { return Figure{image_of(grid.at(copy), size, rows_sent, pattern)}; },
                         opaque && !wholly_off(row, size.height) ? grid.places() : most_figures});
    };
    const PixelSize sizes[] = {{1, 1}, {8, 8}, {64, 64}, {256, 256}, {bitmap.width, bitmap.height}, {800, 640}};
    for (const PixelSize size : sizes) {
        for (const Mix background : {Mix::Overpaint, Mix::LeaveAlone}) {
            add("set bits: ", size, background, size.height, 0xFF);
            add("every other bit: ", size, background, size.height, 0xA5);
        }
    }
    for (const PixelSize size : {PixelSize{64, 64}, PixelSize{800, 640}}) {
        for (const Mix background : {Mix::Overpaint, Mix::LeaveAlone}) {
            add("no rows sent: ", size, background, 0, 0);
            add("half the rows sent: ", size, background, size.height / 2, 0xA5);
            add("partly off: ", size, background, size.height, 0xA5, PixelPoint{-size.width / 2, -size.height / 2});
            add("wholly off: ", size, background, size.height, 0xA5, PixelPoint{0, -5000});
        }
    }
}

double seconds_now()
{
    static const double frequency = [] {
        LARGE_INTEGER ticks{};
        QueryPerformanceFrequency(&ticks);
        return static_cast<double>(ticks.QuadPart);
    }();
    LARGE_INTEGER ticks{};
    QueryPerformanceCounter(&ticks);
    return static_cast<double>(ticks.QuadPart) / frequency;
}

double median(std::vector<double> values)
{
    std::ranges::nth_element(values, values.begin() + std::ssize(values) / 2);
    return values[values.size() / 2];
}

/// The median time of a replay of the picture, in seconds. A picture that takes less than the counter can time well is
/// replayed a few times for each reading.
double replay_seconds(const PixelPlane& plane, DisplayList& list, const PictureSetting& setting)
{
    const auto replays = [&](int count) {
        const double start = seconds_now();
        for (int replay = 0; replay < count; ++replay)
            replay_picture(plane, list, setting);
        return (seconds_now() - start) / count;
    };
    replays(1);  // The caches warm, and a symbol that does not exist is reported once.
    const double first = std::max(replays(1), 1e-9);
    const int batch = std::max(1, static_cast<int>(std::ceil(shortest_reading / first)));
    const int readings =
        std::clamp(static_cast<int>(seconds_per_case / (first * batch)), fewest_readings, most_readings);
    std::vector<double> times;
    while (std::ssize(times) < readings)
        times.push_back(replays(batch));
    return median(times);
}

/// The case's picture, of enough copies of its figure to weigh about `picture_weight`, and what it weighs.
std::pair<DisplayList, std::uint64_t> picture_of(const lu* session, const Case& each)
{
    const PixelRect area = paintable_area(session);
    const Figure first = each.figure(0);
    const std::uint64_t weight_of_first = std::max<std::uint64_t>(redraw_work(session, each.head, first, area), 1);
    const auto wanted = static_cast<int>(
        std::min<std::uint64_t>((picture_weight - 1) / weight_of_first + 1, std::min(each.most_copies, most_figures)));
    DisplayList list;
    std::uint64_t weight = 0;
    for (int copy = 0; copy < wanted; ++copy) {
        Figure figure = copy == 0 ? first : each.figure(copy);
        const std::uint64_t work = redraw_work(session, each.head, figure, area);
        weight += work;
        add_to_segment(list, 1, {each.head, std::move(figure), work});
    }
    return {std::move(list), weight};
}

void clear(const PixelPlane& plane)
{
    std::fill(plane.pixels, plane.pixels + static_cast<std::ptrdiff_t>(plane.width) * plane.height, 0);
}

void measure(const lu* session, const PictureSetting& setting, const std::vector<Case>& cases)
{
    const PixelPlane plane = session_pixels(session);
    std::vector<std::pair<DisplayList, std::uint64_t>> pictures;
    for (const Case& each : cases)
        pictures.push_back(picture_of(session, each));
    std::vector<std::vector<double>> seconds(cases.size());
    // What a redraw takes whatever its figures, which no figure's weight holds.
    DisplayList empty;
    std::vector<double> empty_seconds;
    for (int round = 0; round < rounds; ++round) {
        empty_seconds.push_back(replay_seconds(plane, empty, setting));
        for (std::size_t index = 0; index < cases.size(); ++index) {
            clear(plane);
            seconds[index].push_back(replay_seconds(plane, pictures[index].first, setting));
        }
    }
    const double fixed = median(empty_seconds);
    for (std::size_t index = 0; index < cases.size(); ++index) {
        const double nanoseconds = 1e9 * std::max(median(seconds[index]) - fixed, 0.0);
        auto& [list, weight] = pictures[index];
        std::printf("%s\t%s\t%zu\t%llu\t%.0f\t%.3f\n", cases[index].kind, cases[index].name.c_str(),
                    list.segments[0].size(), static_cast<unsigned long long>(weight), nanoseconds,
                    1000 * nanoseconds / static_cast<double>(weight));
        if (std::getenv("PAINT_COUNTS")) {
            const PaintCounts counts = picture_counts(session, list);
            std::printf("counts\t%s\t%s", cases[index].kind, cases[index].name.c_str());
            for (const std::uint64_t count : counts.figures)
                std::printf("\t%llu", static_cast<unsigned long long>(count));
            for (const auto step : paint_steps)
                std::printf("\t%llu", static_cast<unsigned long long>(counts.*step));
            std::printf("\n");
        }
    }
}

/// As a bitmap file of 32 bits a pixel, top row first.
void save_picture(const lu* session, const PictureSetting& setting, const Case& each, const char* name)
{
    const PixelPlane plane = session_pixels(session);
    clear(plane);
    auto [list, weight] = picture_of(session, each);
    replay_picture(plane, list, setting);
    const auto pixel_bytes = static_cast<DWORD>(sizeof(std::uint32_t) * plane.width * plane.height);
    const BITMAPINFOHEADER info{sizeof info, plane.width, -plane.height, 1, 32, BI_RGB, pixel_bytes, 0, 0, 0, 0};
    const DWORD offset = sizeof(BITMAPFILEHEADER) + sizeof info;
    const BITMAPFILEHEADER file{0x4D42, offset + pixel_bytes, 0, 0, offset};
    std::ofstream out{name, std::ios::binary};
    out.write(reinterpret_cast<const char*>(&file), sizeof file);
    out.write(reinterpret_cast<const char*>(&info), sizeof info);
    out.write(reinterpret_cast<const char*>(plane.pixels), pixel_bytes);
}

}  // namespace

int main(int argc, char** argv)
{
    const std::string wanted = argc > 1 ? argv[1] : "";
    const char* picture = argc > 2 ? argv[2] : nullptr;
    DrawnSession screen{drawing_profile("3179-G")};
    lu* const session = screen.session;
    const Bitmap bitmap{session->dcb.bitmap_width, session->dcb.bitmap_height};
    // As the redraw sets them.
    const PictureSetting setting{
        .background = plane_pixel(session->dcb.bg),
        .pattern_background = plane_pixel(GetBkColor(screen.dc())),
        .pattern_of =
            [&](const AreaFigure& area) { return area.pattern ? session->grcb.patterns[*area.pattern] : std::nullopt; },
        .draw_string = [](const ObjectHead&, const StringFigure&) {},
    };
    std::vector<Case> cases;
    for (const auto add : {add_lines, add_arcs, add_fillets, add_areas, add_markers, add_images})
        add(cases, bitmap);
    std::erase_if(cases, [&](const Case& each) {
        return (std::string{each.kind} + ": " + each.name).find(wanted) == std::string::npos;
    });
    std::printf("bitmap\t%d x %d\tgraphics area\t%d x %d\n", bitmap.width, bitmap.height, session->grcb.width,
                session->grcb.height);
    measure(session, setting, cases);
    if (picture && !cases.empty())
        save_picture(session, setting, cases.back(), picture);
}
