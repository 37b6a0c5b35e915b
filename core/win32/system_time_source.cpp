// The Win32 performance counter and Sleep.
#include <windows.h>

#include "core/time_source.h"

namespace {
class Win32TimeSource final : public TimeSource {
public:
    // A failed query or a frequency of 0 or below means no counter.
    bool frequency(int64_t* countsPerSecond) override {
        LARGE_INTEGER f;
        if (!QueryPerformanceFrequency(&f) || f.QuadPart <= 0) return false;
        *countsPerSecond = f.QuadPart;
        return true;
    }
    // Raw ticks; the millisecond clock divides them by frequency.
    int64_t counter() override {
        LARGE_INTEGER c;
        QueryPerformanceCounter(&c);
        return c.QuadPart;
    }
    void sleep(int milliseconds) override { Sleep(static_cast<DWORD>(milliseconds)); }
};
}  // namespace

// A function-local static, built once on the first call and shared by every caller after that.
TimeSource* systemTimeSource() {
    static Win32TimeSource source;
    return &source;
}
