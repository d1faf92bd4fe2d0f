// What the terminal sends after an attention key or a read command.
#pragma once

#include "emulator/engine/types.h"

/// A reply to the host waits for the end of its record; what the operator causes goes at once.
enum class Send : bool { AtEndOfRecord, Now };

/// Builds the read that the AID in `dscb` calls for.
void process_read(lu* session, Send when);

/// Queues the reply to Read Buffer.
void process_rb(lu* session);
