// A program that crashes on purpose with the game's crash report installed, for the test
// that reads the report back.
#include "app/win32/crash_report.h"

namespace {
__attribute__((noinline)) void writeThrough(volatile int* p) { *p = 1; }
}  // namespace

int main() {
    installCrashReport();
    writeThrough(nullptr);
    return 0;
}
