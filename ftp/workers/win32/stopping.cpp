/*
 * Tests the causes from the most specific to the least, so that a stopped worker reports its
 * time-out or abort even when the connection is gone too.
 */
#include "ftp/workers/win32/stopping.h"

#include "ftp/protocol/win32/cancellation.h"
#include "ftp/protocol/win32/connection.h"
#include "ftp/protocol/win32/file_data.h"
#include "ftp/resources/string_ids.h"

namespace vorp {

unsigned ReasonToStop(bool any_failure_stops)
{
    if (WorkerStopped())
        return WorkerTimedOut() ? IDS_STOPPED_TIMEOUT : IDS_STOPPED_ABORT;
    if (connection.controlSocket == INVALID_SOCKET)
        return IDS_STOPPED_CONNECTION;
    if (LocalDiskFull())
        return IDS_STOPPED_DISK;
    return any_failure_stops ? IDS_STOPPED_FAILED : 0;
}

}  // namespace vorp
