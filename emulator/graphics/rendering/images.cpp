#include "emulator/graphics/rendering/images.h"

#include "emulator/graphics/geometry/clipping.h"
#include "emulator/graphics/rendering/paint_meter.h"

#include <algorithm>
#include <array>
#include <span>

namespace {

using Bits = std::span<const std::uint8_t>;

constexpr std::uint32_t black = 0;

/// What four pixels of the image become, for each value of the four bits that stand for them: each pixel keeps the
/// bits of `keep` that it has, and takes on those of `ink`.
struct Quartets {
    std::array<std::array<std::uint32_t, 4>, 16> keep;
    std::array<std::array<std::uint32_t, 4>, 16> ink;
};

/// A set pixel takes the colour. A clear one is black when opaque, and otherwise stays as it is.
Quartets quartets(std::uint32_t color, bool opaque)
{
    Quartets quartets{};
    for (std::size_t bits = 0; bits < 16; ++bits) {
        for (std::size_t pixel = 0; pixel < 4; ++pixel) {
            const bool set = (bits >> (3 - pixel) & 1) != 0;
            quartets.keep[bits][pixel] = set || opaque ? 0 : ~0U;
            quartets.ink[bits][pixel] = set ? color : 0;
        }
    }
    return quartets;
}

void paint_pixel(std::uint32_t& pixel, Bits bits, int column, const Quartets& quartets)
{
    const bool set = (bits[column / 8] >> (7 - column % 8) & 1) != 0;
    pixel = (pixel & quartets.keep[set ? 15 : 0][0]) | quartets.ink[set ? 15 : 0][0];
}

/// Where in a row of the image, from `left` up to `right`, the pixels that the host sent end. Beyond them an opaque
/// image is black and a clear one paints nothing.
int sent_up_to(Bits bits, int left, int right)
{
    return std::clamp(static_cast<int>(bits.size()) * 8, left, right);
}

/// Pixels `left` to `right` - 1 of a row of the plane, in the image's columns, whose first is at `x` in the row.
void paint_row(std::uint32_t* row, int x, Bits bits, int left, int right, const Quartets& quartets, bool opaque)
{
    const int sent = sent_up_to(bits, left, right);
    if (opaque)
        std::fill(row + x + sent, row + x + right, black);
    right = sent;
    int column = left;
    for (; column < right && column % 8 != 0; ++column)
        paint_pixel(row[x + column], bits, column, quartets);
    // Eight at a time, where they are whole.
    for (; column + 8 <= right; column += 8) {
        const std::uint8_t byte = bits[column / 8];
        std::uint32_t* const pixels = row + x + column;
        for (const auto& [half, offset] : {std::pair{byte >> 4, 0}, std::pair{byte & 15, 4}}) {
            if (opaque) {
                std::ranges::copy(quartets.ink[half], pixels + offset);
                continue;
            }
            for (int pixel = 0; pixel < 4; ++pixel)
                pixels[offset + pixel] =
                    (pixels[offset + pixel] & quartets.keep[half][pixel]) | quartets.ink[half][pixel];
        }
    }
    for (; column < right; ++column)
        paint_pixel(row[x + column], bits, column, quartets);
}

}  // namespace

void paint_image(const PixelPlane& plane, const ImageFigure& image, std::uint32_t color, bool opaque)
{
    const PixelRect reach = image_reach(image, {0, 0, plane.width, plane.height}, opaque);
    if (reach.empty())
        return;
    if (plane.meter)
        ++plane.meter->counts.images;
    const Quartets colors = quartets(color, opaque);
    const auto [x, y] = image.position;
    for (int line = reach.top - y; line < reach.bottom - y; ++line) {
        const Bits bits = line < static_cast<int>(image.rows.size()) ? Bits{image.rows[line]} : Bits{};
        const int left = reach.left - x;
        const int right = reach.right - x;
        if (PaintMeter* const meter = plane.meter) {
            const int sent = sent_up_to(bits, left, right);
            ++meter->counts.stretches;
            meter->counts.image_bits += static_cast<std::uint64_t>(sent - left);
            meter->counts.cleared += opaque ? static_cast<std::uint64_t>(right - sent) : 0;
            continue;
        }
        paint_row(&plane.at(0, y + line), x, bits, left, right, colors, opaque);
    }
}
