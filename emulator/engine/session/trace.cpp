/*
 * Formats diagnostics and dumps. Everything passes through `write_formatted`, which either writes
 * a text at once or, while a `GatheredDiagnostics` lives, appends it to one shared string. The
 * dumps are built from `diagnostic`, so they are gathered as well, and they do not look at
 * `trace_mask`. The gathering state is global and has no lock, so it relies on one thread at a
 * time.
 */
#include "emulator/engine/session/trace.h"

#include "emulator/engine/link/buffers.h"
#include "emulator/engine/platform.h"
#include "emulator/engine/session/tables.h"

#include <cctype>
#include <cstdarg>
#include <cstdio>
#include <string>
#include <utility>

namespace {

constexpr std::size_t bytes_per_line = 16;
// Two digits and a blank for each byte, 48 in all.
constexpr int hex_column_width = bytes_per_line * 3;

// A count rather than a flag, so that gatherers can nest: when an inner one ends, 2 becomes 1 and
// nothing is written yet.
int gatherers = 0;
std::string gathered;

[[gnu::format(printf, 1, 0)]] void write_formatted(const char* format, std::va_list arguments)
{
    std::va_list for_measuring;
    // Measuring uses up an argument list, and the list is needed again for the real formatting.
    va_copy(for_measuring, arguments);
    const int length = std::vsnprintf(nullptr, 0, format, for_measuring);
    va_end(for_measuring);

    // `vsnprintf` gives a negative length on an error, which becomes an empty text here.
    std::string text(std::max(length, 0), '\0');
    // The extra one is for the terminating null, which lands on the string's own.
    std::vsnprintf(text.data(), text.size() + 1, format, arguments);
    if (gatherers > 0)
        gathered += text;
    else
        write_diagnostic(text);
}

std::string as_hex(ByteSpan bytes)
{
    constexpr std::string_view digits = "0123456789abcdef";
    std::string text;
    for (const std::uint8_t byte : bytes)
        text += {digits[byte / 16], digits[byte % 16], ' '};
    return text;
}

std::string as_text(ByteSpan bytes)
{
    std::string text;
    for (const std::uint8_t byte : bytes)
        text += trace_character(byte);
    return text;
}

// `offset` must not exceed the size, or the subtraction wraps round. Of 20 bytes, offset 0 gives
// 16 and offset 16 gives the last 4.
ByteSpan line_at(ByteSpan bytes, std::size_t offset)
{
    return bytes.subspan(offset, std::min(bytes_per_line, bytes.size() - offset));
}

}  // namespace

void diagnostic(const char* format, ...)
{
    std::va_list arguments;
    va_start(arguments, format);
    write_formatted(format, arguments);
    va_end(arguments);
}

void trace(Trace bit, const char* format, ...)
{
    // Saves the formatting when the bit is off; the caller's arguments are evaluated all the same.
    if (!tracing(bit))
        return;
    std::va_list arguments;
    va_start(arguments, format);
    write_formatted(format, arguments);
    va_end(arguments);
}

GatheredDiagnostics::GatheredDiagnostics()
{
    ++gatherers;
}

GatheredDiagnostics::~GatheredDiagnostics()
{
    // The decrement comes first, so that it happens even when nothing was gathered.
    if (--gatherers > 0 || gathered.empty())
        return;
    // A picture can gather megabytes, which a process that stays up for weeks should not keep.
    write_diagnostic(std::exchange(gathered, {}));
}

char trace_character(std::uint8_t ebcdic)
{
    const auto character = static_cast<char>(ebcdic_to_latin1[ebcdic]);
    // Tests the unsigned table byte, because `isprint` is undefined for a negative `char`.
    return std::isprint(ebcdic_to_latin1[ebcdic]) ? character : '.';
}

void dump_hex(const char* title, ByteSpan bytes)
{
    const auto length = static_cast<int>(bytes.size());
    diagnostic("\n%s: length: %d (0x%x)\n", title, length, length);
    for (std::size_t offset = 0; offset < bytes.size(); offset += bytes_per_line)
        diagnostic("%s\n", as_hex(line_at(bytes, offset)).c_str());
}

// The buffer itself must not be null, as its fields are read directly.
void dump_buffer(const char* title, const buf* buffer)
{
    diagnostic("%s: buffer: %x\n", title, trace_id(buffer));
    diagnostic("  next: %x, previous: %x, pool: %x, lu: %x\n", trace_id(buffer->next), trace_id(buffer->previous),
               trace_id(buffer->pool), trace_id(buffer->lu));
    diagnostic("  free: %x, frame: %x, type: %x, cset: %x, ack: %x\n", buffer->free, buffer->frame, buffer->type,
               buffer->cset, buffer->ack);
    diagnostic("  byte count: %d (0x%x), data pointer: %x\n", buffer->count, buffer->count, trace_id(buffer->data));

    const ByteSpan bytes = contents(buffer);
    for (std::size_t offset = 0; offset < bytes.size(); offset += bytes_per_line) {
        const ByteSpan line = line_at(bytes, offset);
        // Padding keeps the text column aligned on a short last line: 4 bytes make 12 characters,
        // filled up to 48.
        diagnostic("%-*s  %s\n", hex_column_width, as_hex(line).c_str(), as_text(line).c_str());
    }
}
