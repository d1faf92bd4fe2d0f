/*
 * Fills the shared colour map from a session's settings and works out which entry a cell or the
 * cursor takes. cell_appearance settles the attributes and color_of looks them up, so
 * fill_colormap has to run first: until then every entry is zero.
 */
#include "emulator/engine/display/colors.h"

#include "emulator/engine/stream/presentation_space.h"

namespace {

// The high byte of a stored colour would make Windows take the rest for a palette index.
constexpr Color rgb_bits = 0x00FFFFFF;

// Leaves only three settings in use: the entry for Red, for example, gets the colour set for
// White.
ColorNumber monochrome_color(int number)
{
    return number == Black || number == Green ? static_cast<ColorNumber>(number) : White;
}

ColorNumber field_color(std::uint8_t attribute, bool monochrome)
{
    if (monochrome)
        return (attribute & field_bit::intensified) != 0 ? White : Green;
    // Tested before the intensified bit, so that a hidden field is Green even if that bit is set.
    if (is_nondisplay(attribute))
        return Green;
    if ((attribute & field_bit::intensified) != 0)
        return is_protected(attribute) ? White : Red;
    return is_protected(attribute) ? Blue : Green;
}

}  // namespace

void fill_colormap(const lu* session)
{
    const profile& settings = session->profile;
    const bool monochrome = settings.monochrome && !settings.extended;
    for (int number = Black; number <= White; ++number) {
        colormap[number] = settings.colors[monochrome ? monochrome_color(number) : number].rgbResult & rgb_bits;
        colormap[blinking_colors + number] = colormap[number];
    }
}

Attributes cell_appearance(const lu* session, int position, int field)
{
    const bool in_field = field != no_position;
    Attributes appearance;
    if (session->flags.extended_attributes)
        appearance = inherit(session->xattr[position], in_field ? session->xattr[field] : Attributes{});
    else if (in_field)
        appearance.color = field_color(session->screen[field], session->profile.monochrome);
    // Black counts as no colour chosen here, so green takes its place.
    if (appearance.color == Black)
        appearance.color = Green;
    appearance.transparency = false;
    return appearance;
}

Color color_of(Attributes appearance)
{
    // Steady entry 2 has its blinking twin at 10.
    return colormap[appearance.color + (appearance.highlighting == Highlighting::Blink ? blinking_colors : 0)];
}

Color cursor_color(lu* session, int position)
{
    Attributes appearance = cell_appearance(session, position, find_fa(session, position));
    // Only the colour is replaced. The highlighting still comes from the cell, so the cursor on a
    // blinking cell takes its colour from the blinking half.
    if (session->kbcb.char_attr.color != Black)
        appearance.color = session->kbcb.char_attr.color;
    return color_of(appearance);
}
