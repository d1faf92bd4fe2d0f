/*
 * Reads a Read Partition field byte by byte and queues the replies that it asks for. The position
 * in the field is kept in `dscb.wsf_state` and the choice so far in `dscb.query_mask`, so the
 * field may be spread over several buffers. Nothing is queued before the field is complete.
 */
#include "emulator/engine/stream/query.h"

#include "emulator/engine/session/trace.h"
#include "emulator/engine/stream/query_replies.h"
#include "emulator/engine/stream/reader.h"

namespace {

constexpr std::uint8_t query_partition = 0xFF;

enum class ReadPartitionType : std::uint8_t { Query = 0x02, QueryList = 0x03 };
enum class QueryListType : std::uint8_t { Listed = 0x00, Equivalent = 0x40, All = 0x80 };
enum ReadPartitionState : std::uint8_t { RpPartition = first_wsf_state, RpType, RpListType, RpCodes };

void take_type(lu* session, ReadPartitionType type)
{
    dscb& stream = session->dscb;
    // The mask outlives a field, so bits from an earlier query have to be cleared here.
    stream.query_mask = 0;
    // A plain Query must end with its type byte; with more bytes it falls through to the error. A
    // Query List passes with an empty mask, which the following bytes fill.
    if (type == ReadPartitionType::Query && stream.remaining == 0)
        stream.query_mask = base_queries();
    else if (type != ReadPartitionType::QueryList)
        stream_error(session, Prog::BadStructuredField);
}

void take_list_type(lu* session, QueryListType type)
{
    if (type == QueryListType::Equivalent)
        session->dscb.query_mask = base_queries();
    else if (type == QueryListType::All)
        session->dscb.query_mask = all_queries(session->model);
    else if (type != QueryListType::Listed)
        stream_error(session, Prog::BadStructuredField);
}

}  // namespace

void wsf_rp(buf* buffer)
{
    lu* session = buffer->lu;
    dscb& stream = session->dscb;
    trace(Trace::Stream, "wsf_rp:  buf %x\n", trace_id(buffer));
    while (more_bytes(buffer)) {
        const std::uint8_t byte = take_byte(buffer);
        switch (stream.wsf_state) {
        case RpPartition:
            // The type has to follow, so a field that ends with the partition is refused as well.
            if (byte != query_partition || stream.remaining == 0)
                stream_error(session, Prog::BadStructuredField);
            stream.wsf_state = RpType;
            break;
        case RpType:
            take_type(session, static_cast<ReadPartitionType>(byte));
            stream.wsf_state = RpListType;
            break;
        case RpListType:
            take_list_type(session, static_cast<QueryListType>(byte));
            stream.wsf_state = RpCodes;
            break;
        case RpCodes:
            // Listed codes add to what the list type has chosen. FF 03 00 81 86 sets bits 1 and 4,
            // for the usable area and colour, and gives the mask 0x12.
            stream.query_mask |= listed_query(session->model, byte);
            break;
        default:
            return machine_check(session, "wsf_rp:  invalid dscb->wsf_state\n");
        }
    }

    if (field_complete(session)) {
        queue_query_replies(session, stream.query_mask);
        stream.flags.query_answered = true;
    }
}
