// The timer with which a session's cursor, text and status items blink. Each session has its own.
#pragma once

#include "emulator/engine/display/dcb.h"

/// Does nothing while the timer runs.
void start_blink_timer(lu* session);

/// Adds something that has just been drawn to the blink list.
void start_blinking(lu* session, const blink& area);

/// One tick of the timer.
void blink_session(lu* session);
