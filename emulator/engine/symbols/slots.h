// The slots (RWS numbers) into which a host loads symbol sets.
#pragma once

constexpr int symbol_slot_count = 12;

/// Slots 0 and 1 stand for the base sets and stay empty.
constexpr int first_loadable_slot = 2;

/// The slots beyond this one hold sets for graphics only.
constexpr int last_text_symbol_slot = 7;

constexpr bool is_color_slot(int slot)
{
    return slot != 2 && slot != 3 && slot != 6;
}
