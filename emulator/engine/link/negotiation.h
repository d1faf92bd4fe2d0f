// Answers the host's telnet option requests. The host drives the negotiation: this side never asks for anything.
// An answer that can't be sent closes the session.
#pragma once

#include "emulator/engine/types.h"

void host_says_will(lu* session, std::uint8_t option);
void host_says_wont(lu* session, std::uint8_t option);
void host_says_do(lu* session, std::uint8_t option);
void host_says_dont(lu* session, std::uint8_t option);

/// Acts on the subnegotiation collected in `sb_buf`.
void end_subnegotiation(lu* session);

/// Closes the session unless all the options that 3270 data needs have been agreed.
void check_negotiation(lu* session);
