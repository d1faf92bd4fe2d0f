// Where a session stands in the telnet protocol, between two reads.
#pragma once

#include <bitset>
#include <cstdint>
#include <optional>
#include <vector>

enum class TelnetReceive : std::uint8_t {
    Data,
    AfterIac,
    AfterWill,
    AfterWont,
    AfterDo,
    AfterDont,
    Subnegotiation,
    SubnegotiationAfterIac,
};

struct TelnetFlags {
    bool terminal_type_sent = false;
    bool negotiation_unchecked = true;
    bool at_record_start = true;
};

struct TelnetState {
    TelnetReceive tn_state = TelnetReceive::Data;
    TelnetFlags tn_flags;
    std::bitset<256> tn_local;   ///< The options that this side has agreed to use.
    std::bitset<256> tn_remote;  ///< The options that the host uses with our consent.
    std::vector<std::uint8_t> sb_buf;

    /// IAC EOR may arrive in the next read, so the last byte waits until we know whether it ends the record.
    std::optional<std::uint8_t> held_byte;
};
