// A lock for what the window thread and a worker share. The threads library's mutex makes an event the first time that
// two threads meet at it, and keeps it for good, even past the mutex's own end; a slim lock of the system's holds no
// kernel object at all.
#pragma once

#include <windows.h>

namespace vorp {

/// Meets the standard library's requirements of a lock, so that std::lock_guard and std::unique_lock take it.
class SlimLock {
public:
    void lock() { AcquireSRWLockExclusive(&srw); }
    void unlock() { ReleaseSRWLockExclusive(&srw); }
    bool try_lock() { return TryAcquireSRWLockExclusive(&srw) != 0; }

private:
    SRWLOCK srw = SRWLOCK_INIT;
};

}  // namespace vorp
