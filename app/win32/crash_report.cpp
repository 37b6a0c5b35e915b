// The crash report: an unhandled-exception filter that walks the faulting thread's stack
// from the exception's own context and writes what it finds, then lets the system go on.
#include "app/win32/crash_report.h"

#include <windows.h>

#include <cstdio>
#include <cstring>

namespace {
constexpr int kMostFrames = 24;

// "module+0xOFFSET" for an address, or the bare address outside every module.
void describe(DWORD64 address, char* out, size_t size) {
    HMODULE module = nullptr;
    char name[MAX_PATH] = "";
    if (GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                           reinterpret_cast<LPCSTR>(address), &module) &&
        GetModuleFileNameA(module, name, sizeof name)) {
        const char* base = name;
        for (const char* p = name; *p; ++p)
            if (*p == '\\' || *p == '/') base = p + 1;
        std::snprintf(out, size, "%s+0x%llx", base,
                      static_cast<unsigned long long>(address - reinterpret_cast<DWORD64>(module)));
    } else {
        std::snprintf(out, size, "0x%llx", static_cast<unsigned long long>(address));
    }
}

void writeLine(const char* text) {
    DWORD written = 0;
    HANDLE err = GetStdHandle(STD_ERROR_HANDLE);
    if (err && err != INVALID_HANDLE_VALUE) WriteFile(err, text, static_cast<DWORD>(std::strlen(text)), &written, nullptr);
}

LONG WINAPI reportCrash(EXCEPTION_POINTERS* info) {
    char line[512], where[MAX_PATH + 32];
    describe(reinterpret_cast<DWORD64>(info->ExceptionRecord->ExceptionAddress), where, sizeof where);
    std::snprintf(line, sizeof line, "crash: exception 0x%08lx at %s\n", info->ExceptionRecord->ExceptionCode, where);
    writeLine(line);
    CONTEXT context = *info->ContextRecord;
    for (int frame = 0; frame < kMostFrames && context.Rip; ++frame) {
        DWORD64 imageBase = 0;
        PRUNTIME_FUNCTION function = RtlLookupFunctionEntry(context.Rip, &imageBase, nullptr);
        if (!function) {  // a leaf function: its return address is on top of the stack
            context.Rip = *reinterpret_cast<DWORD64*>(context.Rsp);
            context.Rsp += 8;
        } else {
            void* handlerData = nullptr;
            DWORD64 establisher = 0;
            RtlVirtualUnwind(UNW_FLAG_NHANDLER, imageBase, context.Rip, function, &context, &handlerData, &establisher,
                             nullptr);
        }
        if (!context.Rip) break;
        describe(context.Rip, where, sizeof where);
        std::snprintf(line, sizeof line, "crash:   called from %s\n", where);
        writeLine(line);
    }
    return EXCEPTION_CONTINUE_SEARCH;
}
}  // namespace

void installCrashReport() { SetUnhandledExceptionFilter(reportCrash); }
