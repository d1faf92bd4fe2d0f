// What each status message looks like: its place on the line, its colour, and its symbols and texts.
#pragma once

#include "emulator/engine/status/slcb.h"
#include "emulator/engine/status/symbols.h"

#include <string>

enum class ItemStyle : std::uint8_t { Plain, Reverse, Box, Underline, Blink };

/// What the conversions in an item's text are filled with.
enum class ItemValue : std::uint8_t { None, CheckNumber, CommNumber, PrinterNumber, Accent, Time, CursorPosition };

/// A symbol, a text or, to fill up a message, neither.
struct StatusItem {
    constexpr StatusItem() = default;
    constexpr StatusItem(StatusSymbol shown) : symbol{shown} {}
    constexpr StatusItem(const char* shown, ItemStyle look = ItemStyle::Plain) : text{shown}, style{look} {}
    constexpr StatusItem(const char* format, ItemValue shown) : text{format}, value{shown} {}

    std::optional<StatusSymbol> symbol;
    const char* text = nullptr;
    ItemStyle style = ItemStyle::Plain;
    ItemValue value = ItemValue::None;
};

/// Column and width are in status cells. The whole width is blanked before the items are drawn.
struct StatusLayout {
    StatusMessage message;
    int column;
    int width;
    int color;
    std::array<StatusItem, 5> items;
};

/// None for a message that shows nothing.
const StatusLayout* layout_of(StatusMessage message);

/// The entry of the colour map.
int message_color(const StatusLayout& layout, const slcb& status);

/// What a text item reads now.
std::string item_text(const StatusItem& item, const slcb& status);
