// TN3270: cuts the host's byte stream into 3270 records, and frames the terminal's.
#pragma once

#include "emulator/engine/types.h"

/// A negative result has closed the session.
int telnet_connect(lu* session);

/// Reads once from a socket, and hands the records to the data stream parser.
void net_input(SocketHandle sock);

/// Sends a buffer; a failure closes its session.
void telnet_write(const buf* buffer);

void telnet_break(lu* session);
