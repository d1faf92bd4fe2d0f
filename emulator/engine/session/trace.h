// Diagnostics and traces on the standard error stream.
#pragma once

#include "emulator/engine/types.h"

/// The bits of `trace_mask`.
enum class Trace : std::uint32_t {
    Buffers = 0x01,
    Stream = 0x02,
    StreamDetail = 0x04,
    Telnet = 0x08,
    Characters = 0x10,
    Graphics = 0x20,  ///< Also the parsing of programmed symbols.
    GraphicsErrors = 0x100,
    SymbolStore = 0x200,
    GraphicsDefaults = 0x400,
    GraphicsCursor = 0x20000,
};

inline std::uint32_t trace_mask = 0;

/// Heads the diagnostics that name no function or module.
constexpr const char* program_name = "Quelby";

inline bool tracing(Trace bit)
{
    return (trace_mask & static_cast<std::uint32_t>(bit)) != 0;
}

/// What "%x" shows for a block: enough of its address to tell it from the others.
inline unsigned trace_id(const void* block)
{
    return static_cast<unsigned>(reinterpret_cast<std::uintptr_t>(block));
}

[[gnu::format(printf, 1, 2)]] void diagnostic(const char* format, ...);

/// A diagnostic that is written only while its bit is set.
[[gnu::format(printf, 2, 3)]] void trace(Trace bit, const char* format, ...);

/// While one lives, diagnostics are kept, and the last to end writes them in one piece. A host can make every cell of
/// a screen report itself on every draw, and a write for each line would cost far more than the drawing.
class GatheredDiagnostics {
public:
    GatheredDiagnostics();
    ~GatheredDiagnostics();
    GatheredDiagnostics(const GatheredDiagnostics&) = delete;
    GatheredDiagnostics& operator=(const GatheredDiagnostics&) = delete;
};

/// How traces show a byte of host data: as its character, or as a dot when that is not printable.
char trace_character(std::uint8_t ebcdic);

void dump_hex(const char* title, ByteSpan bytes);

/// Shows a buffer's header, and its data in hexadecimal and as EBCDIC text.
void dump_buffer(const char* title, const buf* buffer);
