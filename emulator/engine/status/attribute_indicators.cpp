/*
 * Shows on the status line which extended attributes apply at a screen position and where they
 * come from. `sl_ext_attr` combines the cell's own attributes with those of its field, then picks
 * one message for each attribute. The choice depends on the value in effect, on whether the host
 * selected that attribute in `reply_attributes`, and on whether the cell itself sets it.
 * `clear_attribute_indicators` takes the messages away again.
 */
#include "emulator/engine/status/attribute_indicators.h"

#include "emulator/engine/session/trace.h"
#include "emulator/engine/status/status_line.h"
#include "emulator/engine/stream/presentation_space.h"

using enum StatusMessage;

namespace {

/// The three forms of the indicator for one value of an attribute.
struct Indicator {
    StatusMessage plain;
    StatusMessage inherited;
    StatusMessage own;

    // An attribute that the host did not select gets the plain form, even if the value is the
    // cell's own.
    constexpr StatusMessage form(bool selected_by_host, bool is_own) const
    {
        if (!selected_by_host)
            return plain;
        return is_own ? own : inherited;
    }
};

/// By `Highlighting`. A default value is never a cell's own.
constexpr std::array<Indicator, 4> highlighting_indicators{{
    {NoHighlightingPlain, NoHighlightingInherited, NoHighlightingInherited},
    {BlinkPlain, BlinkInherited, BlinkOwn},
    {ReversePlain, ReverseInherited, ReverseOwn},
    {UnderscorePlain, UnderscoreInherited, UnderscoreOwn},
}};
constexpr Indicator no_color{NoColorPlain, NoColorInherited, NoColorInherited};
constexpr Indicator some_color{ColorPlain, ColorInherited, ColorOwn};
constexpr Indicator no_transparency{NoTransparencyPlain, NoTransparencyInherited, NoTransparencyInherited};
constexpr Indicator transparency{TransparencyPlain, TransparencyInherited, TransparencyOwn};

// Asks in another order than `Indicator::form`: an inherited set shows as inherited whether or not
// the host selected character sets. Slot 0 is the base set and has a single form.
StatusMessage character_set_indicator(int slot, bool selected_by_host, bool is_own)
{
    if (slot == 0)
        return BaseSet;
    if (!is_own)
        return symbol_set_message(SymbolSetInherited, slot);
    return symbol_set_message(selected_by_host ? SymbolSetOwn : SymbolSetPlain, slot);
}

}  // namespace

void sl_ext_attr(lu* session, int position)
{
    // Returns before any change, so indicators already on the line stay as they are.
    if (!session->flags.extended_attributes)
        return;
    trace(Trace::Stream, "sl_ext_attr:  lu %x ba %d.\n", trace_id(session), position);

    const Attributes own = session->xattr[position];
    // Both versions are kept, since the combined value no longer tells whether the cell or the
    // field supplied it.
    const Attributes shown = inherit(own, field_attributes(session, position));
    const ReplyAttributes& selected = session->dscb.reply_attributes;

    // The table has four entries, so the value in effect must be below 4.
    const Indicator& highlighting = highlighting_indicators[byte_of(shown.highlighting)];
    set_status(session, highlighting.form(selected.highlighting, own.highlighting != Highlighting::Default));
    // If the color in effect is 2 while the cell's own is 0, and the host selected color, this
    // sets `ColorInherited` with the number 2. A monochrome session gets no color indicator.
    if (!session->profile.monochrome)
        set_status(session, (shown.color != 0 ? some_color : no_color).form(selected.color, own.color != 0),
                   shown.color);
    set_status(session, character_set_indicator(shown.character_set, selected.character_set, own.character_set != 0),
               shown.character_set);
    if (is_graphics_model(session->model)) {
        const Indicator& indicator = shown.transparency ? transparency : no_transparency;
        set_status(session, indicator.form(selected.transparency, own.transparency));
    }
}

void clear_attribute_indicators(lu* session)
{
    // Clears all four groups, including those that a monochrome or non-graphics session does not
    // set above.
    for (const StatusGroup group :
         {StatusGroup::Highlighting, StatusGroup::Color, StatusGroup::CharacterSet, StatusGroup::Transparency})
        clear_sl_group(session, group);
}
