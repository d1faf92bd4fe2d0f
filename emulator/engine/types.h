// Small types that the whole emulator shares, among them the handles that the portable core holds but never opens.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

struct buf;
struct lu;

// The tag behind Win32's HWND, so that the platform code needs no casts.
struct HWND__;
using WindowHandle = HWND__*;
using SocketHandle = std::uintptr_t;

/// Holds an HBITMAP, which goes with its last holder: a stored bitmap and one made for a call are used alike.
struct HBITMAP__;
using DeviceBitmap = std::shared_ptr<HBITMAP__>;

/// Owns platform objects whose type only the Win32 code completes. Unlike unique_ptr, shared_ptr can be destroyed
/// where the type is incomplete; it is never shared.
template <typename T>
using Opaque = std::shared_ptr<T>;

/// 0x00BBGGRR
using Color = std::uint32_t;

using ByteSpan = std::span<const std::uint8_t>;

/// Maps every byte of one character code to a byte of another.
using TranslationTable = std::array<std::uint8_t, 256>;

constexpr std::uint8_t high_byte(int value)
{
    return static_cast<std::uint8_t>(value >> 8);
}

constexpr std::uint8_t low_byte(int value)
{
    return static_cast<std::uint8_t>(value);
}

/// Numbers on the wire have their high byte first.
constexpr std::uint16_t make_word(std::uint8_t high, std::uint8_t low)
{
    return static_cast<std::uint16_t>(high << 8 | low);
}

/// The value of an enumerator that stands for a byte on the wire.
template <typename Enum>
constexpr std::uint8_t byte_of(Enum value)
{
    return static_cast<std::uint8_t>(value);
}

/// A terminated text in a field of `Size` bytes. Longer texts are cut.
template <std::size_t Size>
struct FixedText {
    char chars[Size]{};

    FixedText& operator=(std::string_view text)
    {
        FixedText copy;  // The text may be our own.
        text.copy(copy.chars, Size - 1);
        return *this = copy;
    }

    const char* c_str() const { return chars; }
    std::string_view view() const { return chars; }
    bool empty() const { return chars[0] == '\0'; }

    /// For a field that was filled from outside.
    void terminate() { chars[Size - 1] = '\0'; }
};
