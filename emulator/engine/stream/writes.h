// The write commands and their write control character.
#pragma once

#include "emulator/engine/stream/codes.h"
#include "emulator/engine/types.h"

constexpr bool is_write(Command command)
{
    return command == Command::Write || command == Command::EraseWrite || command == Command::EraseWriteAlternate;
}

/// Takes the next bytes of a write, from its command byte on.
void process_write(buf* buffer, Command command);

/// What the write control character asks for once the write is complete.
void wcc(lu* session);

/// Erase All Unprotected, which is also the operator's Erase Input.
void process_eau(lu* session);
