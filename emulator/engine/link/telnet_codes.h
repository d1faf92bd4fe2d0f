// The telnet codes that TN3270 uses (RFC 854, 855, 856, 885 and 1091).
#pragma once

#include <cstdint>

namespace telnet {

/// Heads the link's diagnostics.
constexpr const char* module_name = "telnet";

constexpr std::uint8_t iac = 255;
constexpr std::uint8_t dont = 254;
constexpr std::uint8_t do_ = 253;
constexpr std::uint8_t wont = 252;
constexpr std::uint8_t will = 251;
constexpr std::uint8_t sb = 250;
constexpr std::uint8_t brk = 243;
constexpr std::uint8_t se = 240;
constexpr std::uint8_t eor = 239;

// Options
constexpr std::uint8_t binary = 0;
constexpr std::uint8_t terminal_type = 24;
constexpr std::uint8_t end_of_record = 25;

// Subcommands of the terminal-type option
constexpr std::uint8_t is = 0;
constexpr std::uint8_t send = 1;

}  // namespace telnet
