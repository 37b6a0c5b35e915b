// Semaphore for the host build: a count under a mutex with a condition variable.
#include "core/semaphore.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <new>

#include "core/exception.h"

namespace {
// maximum is the initial count, and release never raises count above it.
struct HostSemaphore {
    std::mutex mutex;
    std::condition_variable available;
    int count;
    int maximum;
};
}  // namespace

// As in the Win32 build, 0 becomes 1, and a failed allocation becomes RCException.
Semaphore::Semaphore(int count) {
    if (count == 0) count = 1;
    HostSemaphore* s = new (std::nothrow) HostSemaphore;
    if (!s) throw new RCException();
    s->count = s->maximum = count;
    handle_ = s;
}

Semaphore::~Semaphore() { delete static_cast<HostSemaphore*>(handle_); }

bool Semaphore::wait() {
    HostSemaphore* s = static_cast<HostSemaphore*>(handle_);
    std::unique_lock lock(s->mutex);
    while (s->count == 0) s->available.wait_for(lock, std::chrono::milliseconds(10));
    --s->count;
    return true;
}

void Semaphore::release() {
    HostSemaphore* s = static_cast<HostSemaphore*>(handle_);
    {
        std::lock_guard lock(s->mutex);
        // A release past the maximum is dropped. Notifying after the lock is released lets the
        // woken waiter take the mutex at once.
        if (s->count < s->maximum) ++s->count;
    }
    s->available.notify_one();
}
