// A crash leaves a line on the standard error stream before the system handles it: the
// exception, where it happened as an offset into its module, and the return addresses
// of the frames above it, so that a crash seen only once can still be looked up.
#pragma once

void installCrashReport();
