// The query replies, each of which describes one capability of the terminal.
#pragma once

#include "emulator/engine/session/model.h"
#include "emulator/engine/types.h"

/// A choice of replies, one bit for each.
using QueryMask = std::uint32_t;

/// Those that answer a plain Query.
QueryMask base_queries();

QueryMask all_queries(Model model);

/// The reply for a QCode in a query list; none when the model does not accept that code.
QueryMask listed_query(Model model, std::uint8_t qcode);

/// Queues one record with the chosen replies.
void queue_query_replies(lu* session, QueryMask chosen);
