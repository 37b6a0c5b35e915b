// Semaphore over the Win32 kernel semaphore.
#include "core/semaphore.h"

#include <windows.h>

#include "core/exception.h"

// Initial and maximum count are both count, and 0 becomes 1.
Semaphore::Semaphore(int count) {
    if (count == 0) count = 1;
    handle_ = CreateSemaphoreA(nullptr, count, count, nullptr);
    if (!handle_) throw new RCException();
}

Semaphore::~Semaphore() { CloseHandle(static_cast<HANDLE>(handle_)); }

// Waits in 10 ms slices and loops on timeout; any other result, a failure or an abandoned wait,
// returns false.
bool Semaphore::wait() {
    for (;;) {
        const DWORD r = WaitForSingleObject(static_cast<HANDLE>(handle_), 10);
        if (r == WAIT_OBJECT_0) return true;
        if (r != WAIT_TIMEOUT) return false;
    }
}

// The result is not checked, so a release past the maximum leaves the count unchanged.
void Semaphore::release() { ReleaseSemaphore(static_cast<HANDLE>(handle_), 1, nullptr); }
