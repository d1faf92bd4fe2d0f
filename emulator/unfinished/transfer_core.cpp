/*
 * Answers a transfer request with an unknown command error.
 */
#include "emulator/engine/stream/reader.h"
#include "emulator/engine/transfer/protocol.h"

void wsf_ft(buf* buffer)
{
    stream_error(buffer->lu, Prog::UnknownCommand);
}
