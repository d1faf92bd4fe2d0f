// The log line that tells how a transfer went, and how fast.
#pragma once

#include "ftp/ui/message_format.h"

#include <cstdint>

namespace vorp {

enum class TransferOutcome { Succeeded, Failed, WriteFailed };

struct TransferAmount {
    std::int64_t bytes = 0;
    std::int64_t seconds = 0;  ///< At least 1 in anything that is reported.
};

struct TransferReport {
    unsigned message;
    Inserts inserts;
};

/// Bytes, seconds and kilobytes per second.
Inserts KilobyteRateInserts(TransferAmount amount);

TransferReport ReportSend(TransferAmount amount, TransferOutcome outcome);
TransferReport ReportReceive(TransferAmount amount, TransferOutcome outcome);

}  // namespace vorp
