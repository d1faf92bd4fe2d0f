/*
 * Picks the message for a finished transfer and computes the figures that go into it. ReportSend
 * and ReportReceive choose by size between a rate in bits and one in kilobytes, and Report then
 * chooses by outcome. Both rates divide by the seconds.
 */
#include "ftp/protocol/transfer_report.h"

#include "ftp/resources/string_ids.h"

namespace vorp {
namespace {

constexpr std::int64_t kilobyte = 1024;
constexpr std::int64_t bits_per_byte = 8;

Inserts BitRateInserts(TransferAmount amount)
{
    // Whole numbers throughout, so seconds must not be 0 and the rate is cut off: 1000 bytes in 3
    // seconds give 2666.
    return {amount.bytes, amount.seconds, amount.bytes * bits_per_byte / amount.seconds};
}

TransferReport Report(TransferOutcome outcome, unsigned succeeded, unsigned failed, Inserts inserts)
{
    return {outcome == TransferOutcome::Succeeded ? succeeded : failed, std::move(inserts)};
}

}  // namespace

Inserts KilobyteRateInserts(TransferAmount amount)
{
    const auto seconds = static_cast<double>(amount.seconds);
    return {amount.bytes, seconds, static_cast<double>(amount.bytes) / kilobyte / seconds};
}

TransferReport ReportSend(TransferAmount amount, TransferOutcome outcome)
{
    if (amount.bytes > kilobyte)
        return Report(outcome, IDS_LARGE_SEND_SUCCEEDED, IDS_LARGE_SEND_FAILED, KilobyteRateInserts(amount));
    return Report(outcome, IDS_SMALL_SEND_SUCCEEDED, IDS_SMALL_SEND_FAILED, BitRateInserts(amount));
}

TransferReport ReportReceive(TransferAmount amount, TransferOutcome outcome)
{
    // Exactly 1024 bytes still count as small, and a failed write takes the small message at any
    // size.
    if (amount.bytes > kilobyte && outcome != TransferOutcome::WriteFailed)
        return Report(outcome, IDS_LARGE_RECEIVE_SUCCEEDED, IDS_LARGE_RECEIVE_FAILED, KilobyteRateInserts(amount));
    return Report(outcome, IDS_SMALL_RECEIVE_SUCCEEDED, IDS_SMALL_RECEIVE_FAILED, BitRateInserts(amount));
}

}  // namespace vorp
