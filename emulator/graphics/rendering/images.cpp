#include "emulator/graphics/rendering/images.h"

#include "emulator/graphics/geometry/clipping.h"

#include <algorithm>
#include <span>

namespace {

constexpr std::uint32_t black = 0;

bool bit_at(std::span<const std::uint8_t> bits, int column)
{
    return (bits[static_cast<std::size_t>(column) / 8] >> (7 - column % 8) & 1) != 0;
}

}  // namespace

void paint_image(const PixelPlane& plane, const ImageFigure& image, std::uint32_t color, bool opaque)
{
    const PixelRect reach = image_reach(image, {0, 0, plane.width, plane.height}, opaque);
    const int left = image.position.x;
    for (int y = reach.top; y < reach.bottom; ++y) {
        std::uint32_t* const row = &plane.at(0, y);
        const auto line = static_cast<std::size_t>(y - image.position.y);
        const std::span<const std::uint8_t> bits = line < image.rows.size()
                                                       ? std::span<const std::uint8_t>{image.rows[line]}
                                                       : std::span<const std::uint8_t>{};
        // The columns of what the host sent, and after them those it did not.
        const int sent = std::clamp(left + static_cast<int>(bits.size()) * 8, reach.left, reach.right);
        if (opaque) {
            for (int x = reach.left; x < sent; ++x)
                row[x] = bit_at(bits, x - left) ? color : black;
            std::fill(row + sent, row + reach.right, black);
        }
        else {
            for (int x = reach.left; x < sent; ++x) {
                if (bit_at(bits, x - left))
                    row[x] = color;
            }
        }
    }
}
