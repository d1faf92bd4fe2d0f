// Paints figures straight into the session bitmap's memory, with the mixes that the device applies to a pen or a brush
// on such a bitmap, so that a figure costs what it paints and not a call to the system for each piece of it.
#pragma once

#include "emulator/engine/display/kept_vector.h"
#include "emulator/engine/display/pixel_plane.h"
#include "emulator/engine/display/pixel_rect.h"
#include "emulator/graphics/codes.h"

#include <array>
#include <span>
#include <vector>

/// What a mix makes of the colour and what the bitmap holds, bit for bit as the device's raster operations do.
constexpr std::uint32_t mixed(std::uint32_t color, std::uint32_t target, Mix mix)
{
    switch (mix) {
    case Mix::Or:
        return color | target;
    case Mix::Underpaint:
        return color & ~target;
    case Mix::Xor:
        return color ^ target;
    case Mix::LeaveAlone:
        return target;
    default:
        return color;
    }
}

void mix_pixel(const PixelPlane& plane, int x, int y, std::uint32_t color, Mix mix);

/// The pixels from `left` up to `right` of row `y`, as far as they lie on the plane.
void mix_span(const PixelPlane& plane, int y, int left, int right, std::uint32_t color, Mix mix);

/// A fill pattern as a pattern brush lays it on the bitmap: eight rows of eight pixels from the bitmap's top left
/// corner on, repeated across and down. A set bit takes the figure's colour, a clear one the background.
struct FillPattern {
    std::array<std::uint8_t, 8> rows{};  ///< The leftmost pixel in the top bit.

    bool operator==(const FillPattern&) const = default;
};

/// Like `mix_span`, with the pattern's colours in place of one.
void mix_pattern_span(const PixelPlane& plane, int y, int left, int right, const FillPattern& pattern,
                      std::uint32_t color, std::uint32_t background, Mix mix);

/// The pixels of one figure, gathered as stretches of rows so that each is painted once, however many of the figure's
/// pieces cover it: the device paints a wide or dashed line as one outline, and under XOR a pixel painted twice would
/// come back. Stretches outside the box are dropped as they come, so what lies off the bitmap holds no memory. With a
/// meter, the set counts the stretches that it keeps and the comparisons that sorting them takes.
class SpanSet {
public:
    explicit SpanSet(const PixelRect& box, PaintMeter* meter = nullptr) : box_{box}, meter_{meter} {}

    const PixelRect& box() const { return box_; }
    PaintMeter* meter() const { return meter_; }
    bool empty() const { return spans_.empty(); }

    /// The pixels from `left` up to `right` of row `y`.
    void add(int y, int left, int right);
    void add(int x, int y) { add(y, x, x + 1); }
    void add(const PixelRect& rect)
    {
        for (int y = rect.top; y < rect.bottom; ++y)
            add(y, rect.left, rect.right);
    }

    /// Paints the union once and empties the set.
    void paint(const PixelPlane& plane, std::uint32_t color, Mix mix);

    /// The union, row by row from the top and left to right within a row, as rectangles one pixel high. Empties the
    /// set.
    std::vector<PixelRect> take_union();

private:
    struct Span {
        int y;
        int left;
        int right;
    };

    PixelRect box_;
    PaintMeter* meter_;
    KeptVector<Span> spans_;

    /// Calls `visit` with each rectangle of the union in turn, and empties the set.
    template <typename Visit>
    void merge_each(Visit visit);
};

/// A piece of a redraw, such as an image or one marker of a figure: where it can change the bitmap, and the part of
/// that which it replaces whole whatever was there (an opaque image, a marker's cell filled with the background), or
/// none.
struct PaintedPiece {
    PixelRect reach;
    PixelRect cover;
};

/// What a redraw paints of its pieces.
struct PiecePlan {
    /// Whether each lies wholly within the cover of a later one, so that painting it would change nothing that is seen.
    std::vector<bool> hidden;
    /// For each piece, `exposed` from the first to the second number: the parts of its cover that no later cover paints
    /// over. What a later cover paints over ends as that cover leaves it, whatever was painted there before.
    KeptVector<std::pair<std::size_t, std::size_t>> ranges;
    KeptVector<PixelRect> exposed;
    /// Of a piece with the later covers, as many as are kept, in making the plan; and for one that covers, of its
    /// parts.
    std::uint64_t compared = 0;
};

/// For pieces in the order of drawing. Each is compared with a few of the largest covers that follow it, so the time
/// stays in proportion to their number.
PiecePlan plan_pieces(std::span<const PaintedPiece> pieces);

/// The pieces of one redraw, taken in the order of drawing.
struct HiddenPieces {
    PiecePlan plan;
    std::size_t next = 0;

    /// Whether the next piece is left out.
    bool take() { return next < plan.hidden.size() && plan.hidden[next++]; }

    /// What is to be painted of the cover of the piece last taken.
    std::span<const PixelRect> exposed() const
    {
        const auto [first, last] = plan.ranges[next - 1];
        return std::span{plan.exposed}.subspan(first, last - first);
    }
};
