/*
 * Matches a key against three tables, for colour, highlighting and character set, and stores the
 * choice in `kbcb.char_attr`. `key_attribute_select` tries only the tables whose attribute type
 * the host has enabled, and a key that matches none of those changes no attribute and is refused.
 * No key occurs in two tables, so the order in which they are tried does not affect the result.
 */
#include "emulator/engine/keyboard/attribute_keys.h"

#include "emulator/engine/session/session.h"
#include "emulator/engine/status/status_line.h"

namespace {

struct ColorKey {
    VirtualKey letter;
    VirtualKey keypad;
    ColorNumber color;
};

// Black stands for "inherited" here, so no key can choose black as a colour of its own.
constexpr ColorNumber inherited_color = Black;

constexpr ColorKey color_keys[]{
    {VirtualKey::R, VirtualKey::Keypad1, Red},    {VirtualKey::B, VirtualKey::Keypad2, Blue},
    {VirtualKey::G, VirtualKey::Keypad3, Green},  {VirtualKey::W, VirtualKey::Keypad4, White},
    {VirtualKey::P, VirtualKey::Keypad5, Pink},   {VirtualKey::T, VirtualKey::Keypad6, Turquoise},
    {VirtualKey::Y, VirtualKey::Keypad7, Yellow}, {VirtualKey::I, VirtualKey::Keypad8, inherited_color},
};

struct HighlightingKey {
    VirtualKey key;
    Highlighting highlighting;
    StatusMessage message;
};

constexpr HighlightingKey highlighting_keys[]{
    {VirtualKey::F1, Highlighting::Reverse, StatusMessage::ReverseOwn},
    {VirtualKey::F2, Highlighting::Blink, StatusMessage::BlinkOwn},
    {VirtualKey::F3, Highlighting::Underscore, StatusMessage::UnderscoreOwn},
    {VirtualKey::F4, Highlighting::Default, StatusMessage::NoHighlightingInherited},
};

struct CharacterSetKey {
    VirtualKey key;
    std::uint8_t slot;
};

// For F5 to F10 the slot is the key's number less 3, so F8 selects slot 5. F11 returns to the base
// set, slot 0.
constexpr CharacterSetKey character_set_keys[]{
    {VirtualKey::F5, 2}, {VirtualKey::F6, 3},  {VirtualKey::F7, 4},  {VirtualKey::F8, 5},
    {VirtualKey::F9, 6}, {VirtualKey::F10, 7}, {VirtualKey::F11, 0},
};

const ColorKey* find_color_key(VirtualKey key)
{
    for (const ColorKey& entry : color_keys) {
        if (key == entry.letter || key == entry.keypad)
            return &entry;
    }
    return nullptr;
}

// Shows no message, unlike the other two selectors, because `key_attribute_select` reports the
// colour itself.
bool select_color(lu* session)
{
    const ColorKey* entry = find_color_key(session->vkey);
    if (entry)
        session->kbcb.char_attr.color = entry->color;
    return entry != nullptr;
}

bool select_highlighting(lu* session)
{
    for (const auto& [key, highlighting, message] : highlighting_keys) {
        if (key == session->vkey) {
            session->kbcb.char_attr.highlighting = highlighting;
            set_status(session, message);
            return true;
        }
    }
    return false;
}

bool select_character_set(lu* session)
{
    for (const auto& [key, slot] : character_set_keys) {
        if (key == session->vkey) {
            session->kbcb.char_attr.character_set = slot;
            // Cleared first, as the set chosen here takes the place of whichever one was in use.
            clear_status(session, StatusMessage::Apl);
            set_status(session,
                       slot != 0 ? symbol_set_message(StatusMessage::SymbolSetOwn, slot) : StatusMessage::BaseSet);
            return true;
        }
    }
    return false;
}

}  // namespace

// Looks at the key alone. The letters are also ordinary typing keys, so the caller must decide
// from the modifiers whether a colour is meant.
bool is_color_key(VirtualKey key)
{
    return find_color_key(key) != nullptr;
}

void key_attribute_select(lu* session)
{
    // Outside character reply mode this is an empty selection, whatever `reply_attributes` still
    // holds.
    const ReplyAttributes enabled =
        session->dscb.reply_mode == ReplyMode::Character ? session->dscb.reply_attributes : ReplyAttributes{};
    // A disabled type is skipped before its selector runs, so its keys cannot alter `char_attr`.
    // With only colour enabled, F2 reaches no selector and is refused.
    const bool selected = (enabled.color && select_color(session)) ||
                          (enabled.highlighting && select_highlighting(session)) ||
                          (enabled.character_set && select_character_set(session));
    if (!selected)
        return set_status(session, StatusMessage::OperatorUnauthorized);

    // Runs after every successful choice, not just a colour. F2 sets blinking and its message,
    // then the current colour is reported too.
    if (const int color = session->kbcb.char_attr.color; color != inherited_color)
        set_status(session, StatusMessage::ColorOwn, color);
    else
        set_status(session, StatusMessage::ColorInherited, Green);
    // Set for any accepted key, including those that go back to a default, such as F4, F11 and I.
    session->flags.extended_attributes = true;
}
